/*
 * Makes a uniquely named folder in the system's temporary directory, handles files in it by
 * relative name and deletes it with the object.
 */
#include "pilot/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "host/FileBytes.h"

namespace pilot {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : _strPath(fs::temp_directory_path() / "glyphora-XXXXXX") {
    // Replaces the six X in _strPath's own buffer, so the path is final only after this succeeds.
    if (!mkdtemp(_strPath.data())) throw std::system_error(errno, std::generic_category(), _strPath);
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal goes unreported.
    std::error_code ignored;
    fs::remove_all(_strPath, ignored);
}

std::string TemporaryFolder::write(const std::string& name, const std::string& content) const {
    const fs::path file = *this / name;
    fs::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, before the path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TemporaryFolder::read(const std::string& name) const {
    return host::readFileStart(*this / name, std::string::npos);
}

std::map<std::string, std::string> TemporaryFolder::files() const {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(_strPath)) {
        const std::string name = entry.path().lexically_relative(_strPath);
        if (!entry.is_directory()) contents[name] = read(name);
    }
    return contents;
}

}  // namespace pilot
