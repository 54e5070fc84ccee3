#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Singleton.h"

namespace engine {

/// A resource file that cannot be used. The message names the file and, where it can, the line or row.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Finds resource files by their bare names. Of two files with one name, the earlier search path's wins.
class Files : public platform::Singleton<Files> {
public:
    /// The download folder, then the resource folder and its subfolders.
    Files(const std::string& downloadFolder, const std::string& resourceFolder);

    /// An existence test: a file that is not there is not reported.
    bool exists(std::string_view name) const { return !findAll(name).empty(); }
    /// The full path. A file that is not there is reported as missing.
    std::optional<std::string> find(std::string_view name) const;

    /// What `parse(path, content)` makes of the file. A copy for which it throws `ResourceError` is passed
    /// over for the next one on the search paths, with a diagnostic line, so that a bad download cannot
    /// hide the packaged file. Gives nothing when no copy will do.
    template <class Parse>
    auto load(std::string_view name, Parse parse) const
        -> std::optional<decltype(parse(std::string(), std::string()))> {
        if (!find(name)) return std::nullopt;
        for (const std::string& path : findAll(name)) {
            try {
                return parse(path, read(path));
            } catch (const ResourceError& error) {
                report(error);
            }
        }
        return std::nullopt;
    }

    /// The bytes of the file at a full path. Throws `ResourceError` when it cannot be read.
    static std::string read(const std::string& path);

private:
    std::vector<std::string> findAll(std::string_view name) const;
    static void report(const ResourceError& error);

    std::vector<std::string> _tSearchPaths;
};

}  // namespace engine
