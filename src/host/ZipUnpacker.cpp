/*
 * Unpacks an archive held in memory into `new` under the staging folder, then renames the files
 * into the target. `unpack` has to run first, because it fills `_tFiles`, the list that `install`
 * works through. `_nBytesLeft` is one budget for all entries together. An error while unpacking
 * leaves the target untouched, and one while installing makes `Changes` undo the renames done so
 * far.
 */
#include "host/ZipUnpacker.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "host/Owned.h"
#include "host/Picture.h"
#include "host/PngReader.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using platform::DownloadError;
using Archive = Owned<zip_t, zip_discard>;

constexpr std::size_t kChunkBytes = 64 << 10;
constexpr std::size_t kMaxNameLength = 512;

[[noreturn]] void refuse(const std::string& reason) {
    throw UnpackError(DownloadError::kUncompress, reason);
}

[[noreturn]] void cannotWrite(const std::string& reason) {
    throw UnpackError(DownloadError::kCreateFile, reason);
}

Archive openArchive(std::string_view bytes) {
    // The 0 tells libzip not to free the buffer. It is not copied either, so `bytes` must outlive
    // the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr);
    if (!archive) {
        // A source passes to the archive only when opening succeeds, so after a failure it still
        // has to be freed here.
        zip_source_free(source);
        refuse("it is no zip archive");
    }
    return archive;
}

/// Backslashes and colons are refused too: they make paths on the systems that such archives come from.
bool staysInside(const std::string& name) {
    // An absolute name must go, because joining it to the staging path would replace that path
    // entirely. Whole steps are compared with "..", so "a..b/c" passes, while "a/../b" is refused
    // even though it would end up inside.
    const fs::path path(name);
    return !name.empty() && name.size() <= kMaxNameLength && path.is_relative() &&
           name.find_first_of("\\:") == std::string::npos &&
           std::none_of(path.begin(), path.end(), [](const fs::path& step) { return step == ".."; });
}

bool isFileOrFolder(zip_t* archive, zip_uint64_t index) {
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, nullptr, &attributes);
    // The upper 16 bits can hold a Unix mode. A symbolic link with the octal mode 120777 leaves
    // 120000 after the mask and is refused. Type 0 passes, since an archive need not record Unix
    // modes.
    const zip_uint32_t type = attributes >> 16 & S_IFMT;
    return type == 0 || type == S_IFREG || type == S_IFDIR;
}

/// The canvas takes a picture on the word of its header, so such a one would hide the packaged picture and
/// then draw nothing.
bool hasDamagedPixels(const std::string& path) {
    // A file without a measurable PNG size is not checked further. For the others each row is
    // decoded into the same buffer, so the check holds one row at a time.
    const std::optional<platform::Size> size = Picture::measurePng(path);
    if (!size) return false;
    const auto [width, height] = std::pair(static_cast<int>(size->width), static_cast<int>(size->height));
    PngReader reader(path, width, height);
    std::vector<platform::Color> row(width);
    for (int y = 0; y < height; ++y) {
        if (!reader.read(row)) return true;
    }
    return false;
}

/// Changes to the file system that are taken back, last first, unless they are kept.
class Changes {
public:
    // Going backwards takes files out of a new folder before the folder itself is removed, which
    // works only when it is empty. The overloads with an error code keep the destructor from
    // throwing.
    ~Changes() {
        std::error_code nothingMoreToTry;
        for (; !_tDone.empty(); _tDone.pop_back()) {
            const auto& [from, to] = _tDone.back();
            if (from.empty()) {
                fs::remove(to, nothingMoreToTry);
            } else {
                fs::rename(to, from, nothingMoreToTry);
            }
        }
    }

    void makeFolder(const fs::path& folder) {
        if (fs::is_directory(folder)) return;
        // Parents come first, so each is recorded before its child and undone after it. The
        // recursion stops at the first folder that exists. Here and in `move`, a step is recorded
        // only once it has succeeded.
        makeFolder(folder.parent_path());
        fs::create_directory(folder);
        _tDone.emplace_back(fs::path(), folder);
    }

    void move(const fs::path& from, const fs::path& to) {
        fs::rename(from, to);
        _tDone.emplace_back(from, to);
    }

    void keep() { _tDone.clear(); }

private:
    std::vector<std::pair<fs::path, fs::path>> _tDone;  ///< From and to. A new folder comes from nowhere.
};

}  // namespace

ZipUnpacker::ZipUnpacker(std::string stagingFolder, std::uint64_t maxBytes)
    : _strStaging(std::move(stagingFolder)), _nBytesLeft(maxBytes) {}

ZipUnpacker::~ZipUnpacker() {
    clearStaging();
}

void ZipUnpacker::clearStaging() const {
    std::error_code clearedByTheNextDownload;
    fs::remove_all(_strStaging, clearedByTheNextDownload);
}

void ZipUnpacker::unpack(std::string_view bytes, std::stop_token stop) {
    // Leftovers in the folder would otherwise be taken for a second entry of the same name.
    clearStaging();
    const Archive archive = openArchive(bytes);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > kMaxEntries) refuse("it has too many entries");
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* stored = zip_get_name(archive.get(), index, 0);
        const std::string name = stored ? stored : "";
        if (!staysInside(name)) refuse("an entry leaves the folder");
        if (!isFileOrFolder(archive.get(), index)) refuse("an entry is a link");
        // Names ending in a slash are folders and write nothing, so an empty folder is not carried
        // over. The normal form turns "a/./b" into "a/b".
        if (!name.ends_with('/')) extract(archive.get(), index, fs::path(name).lexically_normal(), stop);
    }
    if (_tFiles.empty()) refuse("it holds no file");
}

void ZipUnpacker::extract(zip* archive, std::uint64_t index, const std::string& name,
                          const std::stop_token& stop) {
    const fs::path path = fs::path(_strStaging) / "new" / name;
    std::error_code error;
    // An error is not checked here: without its folder the file fails to open, the loop is skipped
    // and `cannotWrite` reports it.
    fs::create_directories(path.parent_path(), error);
    // Asking the file system, not a list of names, also catches names that differ only in case
    // where the file system ignores case.
    if (fs::exists(path, error)) refuse("two entries have one name");
    const Owned<zip_file_t, zip_fclose> entry(zip_fopen_index(archive, index, 0));
    if (!entry) refuse(zip_strerror(archive));

    std::ofstream file(path, std::ios::binary);
    std::string chunk(kChunkBytes, '\0');
    // The bytes are counted as they come, since the sizes that an archive declares may be lies.
    while (file && !stop.stop_requested()) {
        const zip_int64_t count = zip_fread(entry.get(), chunk.data(), chunk.size());
        if (count == 0) break;
        if (count < 0) refuse(zip_file_strerror(entry.get()));
        // Compared before subtracting, because the unsigned budget would wrap round: 100 bytes
        // with 60 left are refused.
        if (static_cast<std::uint64_t>(count) > _nBytesLeft) refuse("it unpacks to too much");
        _nBytesLeft -= count;
        file.write(chunk.data(), count);
    }
    // Closing flushes what is still buffered, so a disk that fills up at the very end shows in the
    // stream's state below.
    file.close();
    if (stop.stop_requested()) refuse("it was abandoned");
    if (!file) cannotWrite("cannot write " + path.string());
    if (hasDamagedPixels(path)) refuse("a picture in it is damaged");
    _tFiles.push_back(name);
}

void ZipUnpacker::install(const std::string& folder) {
    const fs::path staging(_strStaging);
    try {
        Changes changes;
        for (int replaced = 0; const std::string& name : _tFiles) {
            // The path is made absolute so that climbing through its parents in `makeFolder` ends
            // at an existing root.
            const fs::path target = fs::absolute(folder) / name;
            if (fs::is_directory(target)) cannotWrite(target.string() + " is a folder");
            changes.makeFolder(target.parent_path());
            // The old file is parked under a number beside "new", where `Changes` can fetch it
            // back. After a success it is deleted along with the staging folder.
            if (fs::exists(target)) changes.move(target, staging / std::to_string(replaced++));
            changes.move(staging / "new" / name, target);
        }
        // Reached only when every file is in place. An exception before this destroys `changes`
        // first, so the undoing is finished before the handler runs.
        changes.keep();
    } catch (const fs::filesystem_error& error) {
        cannotWrite(error.what());
    }
}

}  // namespace host
