#include "host/Profile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "host/HostError.h"

namespace host {

Profile::Profile(const std::string& folder) : _strFolder(std::filesystem::absolute(folder)) {
    std::error_code error;
    std::filesystem::create_directories(downloadFolder(), error);
    if (!error) {
        _nLockFile = open((_strFolder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (_nLockFile < 0) error.assign(errno, std::generic_category());
    }
    if (error) throw HostError(fmt::format("cannot use the profile {}: {}", folder, error.message()));

    // The system drops the lock when the process dies, so a kill never leaves the profile locked.
    if (flock(_nLockFile, LOCK_EX | LOCK_NB) != 0) {
        close(_nLockFile);
        throw HostError(fmt::format("another game is already running on the profile {}", folder));
    }
}

Profile::~Profile() {
    close(_nLockFile);
}

}  // namespace host
