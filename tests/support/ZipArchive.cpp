/*
 * Builds a zip archive from a list of entries in a temporary folder, and gives back its bytes once
 * libzip has written the file.
 */
#include "support/ZipArchive.h"

#include <sys/stat.h>
#include <zip.h>

#include <stdexcept>

#include "pilot/TemporaryFolder.h"

namespace support {

std::string zipArchive(const std::vector<ZipEntry>& entries) {
    constexpr zip_uint32_t kFastest = 1;
    const pilot::TemporaryFolder folder;
    zip_t* archive = zip_open((folder / "archive.zip").c_str(), ZIP_CREATE, nullptr);
    for (const ZipEntry& entry : entries) {
        // libzip does not copy this buffer and reads it in zip_close, so the entries must stay
        // unchanged until then.
        zip_source_t* content = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), content, 0);
        if (index < 0) throw std::runtime_error(zip_strerror(archive));
        zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kFastest);
        if (entry.isLink) {
            // The Unix mode goes in the upper 16 bits: 0120777 becomes 0xA1FF0000.
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
        }
    }
    if (zip_close(archive) != 0) throw std::runtime_error(zip_strerror(archive));
    return folder.read("archive.zip");
}

}  // namespace support
