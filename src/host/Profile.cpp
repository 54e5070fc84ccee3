/*
 * Claims a profile folder for one running game and keeps a lasting device id in it. The
 * constructor makes the folders and locks a file there, and the lock holds until the destructor
 * closes that file.
 */
#include "host/Profile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "host/FileBytes.h"
#include "host/HostError.h"

namespace host {

// Absolute, so that a later change of the working directory does not move the profile.
Profile::Profile(const std::string& folder) : _strFolder(std::filesystem::absolute(folder)) {
    std::error_code error;
    // This makes the profile folder too, as the parent.
    std::filesystem::create_directories(downloadFolder(), error);
    if (!error) {
        _nLockFile = open((_strFolder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (_nLockFile < 0) error.assign(errno, std::generic_category());
    }
    if (error) throw HostError(fmt::format("cannot use the profile {}: {}", folder, error.message()));

    // The system drops the lock when the process dies, so a kill never leaves the profile locked.
    if (flock(_nLockFile, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when the constructor throws.
        close(_nLockFile);
        throw HostError(fmt::format("another game is already running on the profile {}", folder));
    }
}

Profile::~Profile() {
    close(_nLockFile);
}

std::string Profile::deviceID() const {
    constexpr std::size_t kLength = 32;
    const std::string file = _strFolder + "/device-id";
    std::string id = readFileStart(file, kLength);
    // An id that is too short or has other characters is replaced.
    if (id.size() == kLength && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;
    std::random_device chance;
    // Four numbers of eight hex digits fill the 32.
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", chance(), chance(), chance(), chance());
    std::ofstream(file) << id << '\n';
    return id;
}

}  // namespace host
