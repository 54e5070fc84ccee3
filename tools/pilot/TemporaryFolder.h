#pragma once

#include <map>
#include <string>

namespace pilot {

/// A new, empty folder that is removed with everything in it when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return _strPath; }
    std::string operator/(const std::string& name) const { return _strPath + "/" + name; }

    /// Writes a file, making the folders on its way, and returns its full path.
    std::string write(const std::string& name, const std::string& content) const;
    /// "" when there is no such file.
    std::string read(const std::string& name) const;
    /// The content of every file at any depth, by its path within the folder.
    std::map<std::string, std::string> files() const;

private:
    std::string _strPath;
};

}  // namespace pilot
