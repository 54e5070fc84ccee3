/*
 * Reads the beginning of a file into a string, with the size limited before anything is allocated.
 */
#include "host/FileBytes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace host {

std::string readFileStart(const std::string& path, std::size_t limit) {
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(path, error);
    if (error) return {};
    std::string bytes(std::min(size, limit), '\0');
    std::ifstream file(path, std::ios::binary);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Fewer bytes may arrive than the size promised; the unread zeros are cut off.
    bytes.resize(file.gcount());
    return bytes;
}

}  // namespace host
