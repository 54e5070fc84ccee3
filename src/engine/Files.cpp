/*
 * Looks up resource files by name along an ordered list of folders and reads them whole. findAll
 * gathers the copies in search order; find takes the first and reports a miss, while load in the
 * header tries them in turn. A failed read is thrown as ResourceError, which lets load pass on to
 * the next copy.
 */
#include "engine/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Diagnostics.h"
#include "platform/Services.h"

namespace engine {

Files::Files(const std::string& downloadFolder, const std::string& resourceFolder) {
    // The order is the precedence, so a downloaded file hides a packaged one of the same name.
    // Each entry ends in a slash because findAll just appends the name.
    _tSearchPaths = {downloadFolder + "/", resourceFolder + "/"};
    for (const char* folder : {"pic", "layout", "data", "font", "skeleton", "particle", "sound", "pb"}) {
        _tSearchPaths.push_back(resourceFolder + "/" + folder + "/");
    }
}

std::optional<std::string> Files::find(std::string_view name) const {
    std::vector<std::string> paths = findAll(name);
    if (!paths.empty()) return std::move(paths.front());
    platform::services().diagnostics.missing("file", name);
    return std::nullopt;
}

std::string Files::read(const std::string& path) {
    // Binary mode keeps the bytes as they are where text mode would translate line ends.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ResourceError(path + ": cannot be read");
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::vector<std::string> Files::findAll(std::string_view name) const {
    std::vector<std::string> paths;
    // Names also come from downloaded files, which must not reach outside the search paths.
    if (name.find("..") != std::string_view::npos) return paths;
    for (const std::string& folder : _tSearchPaths) {
        std::string path = folder + std::string(name);
        // With an error code, a path that cannot be examined counts as not there instead of
        // throwing.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(path, ignored)) paths.push_back(std::move(path));
    }
    return paths;
}

void Files::report(const ResourceError& error) {
    platform::services().diagnostics.print(error.what());
}

}  // namespace engine
