// An archive is installed inside its folder, or refused without a trace.
// An input that starts like an archive is taken as one. Any other is a list of names, one a line, of which
// a sound archive is made: checksums would keep the fuzzer from trying names in the bytes themselves.

#include <filesystem>

#include "core/Text.h"
#include "fuzz/FuzzDevice.h"
#include "host/ZipUnpacker.h"
#include "support/ZipArchive.h"

namespace {

constexpr std::uint64_t kMaxBytes = 1 << 20;
constexpr std::size_t kMostNames = 20;

std::string archiveFrom(std::string_view input) {
    if (input.starts_with("PK")) return std::string(input);
    std::map<std::string, support::ZipEntry> byName;
    for (const std::string& line : glyphora::split(input.substr(0, input.find('\0')), '\n')) {
        if (line.empty() || byName.size() == kMostNames) continue;
        byName[line] = {line, line.ends_with('/') ? "" : "../content", line.starts_with('@')};
    }
    std::vector<support::ZipEntry> entries;
    for (const auto& [name, entry] : byName) entries.push_back(entry);
    return entries.empty() ? "" : support::zipArchive(entries);
}

bool install(const std::string& archive, const pilot::TemporaryFolder& root) {
    try {
        host::ZipUnpacker unpacker(root / "games/profile/incoming", kMaxBytes);
        unpacker.unpack(archive);
        unpacker.install(root / "games/profile/download");
        return true;
    } catch (const host::UnpackError&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const pilot::TemporaryFolder root;
    root.write("games/profile/download/a/b", "kept");
    const auto before = root.files();

    if (!install(archiveFrom({data, size}), root)) fuzz::require(root.files() == before);
    for (const auto& [path, content] : root.files()) {
        fuzz::require(path.starts_with("games/profile/download/"));
        fuzz::require(!std::filesystem::is_symlink(root / path));
    }
    return 0;
}
