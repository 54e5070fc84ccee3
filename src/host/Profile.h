#pragma once

#include <string>

namespace host {

/// The folder that holds one player's files. While this object lives, no other game can use the folder.
class Profile {
public:
    /// Makes the folder if need be. Throws `HostError` when it cannot be written to or is in use.
    explicit Profile(const std::string& folder);
    ~Profile();
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    std::string storeFile() const { return _strFolder + "/save.db"; }
    std::string downloadFolder() const { return _strFolder + "/download"; }
    /// A random name that is made once and tells nothing of the machine.
    std::string deviceID() const;

private:
    std::string _strFolder;
    int _nLockFile = -1;
};

}  // namespace host
