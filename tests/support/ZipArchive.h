#pragma once

#include <string>
#include <vector>

namespace support {

struct ZipEntry {
    std::string name;     ///< Taken as it is, however hostile. A folder's ends with "/".
    std::string content;  ///< For a link, where it leads.
    bool isLink = false;
};

/// The bytes of a zip archive with these entries.
std::string zipArchive(const std::vector<ZipEntry>& entries);

}  // namespace support
