#pragma once

#include <cstdint>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Network.h"

struct zip;

namespace host {

struct UnpackError : std::runtime_error {
    UnpackError(platform::DownloadError errorKind, const std::string& message)
        : std::runtime_error(message), kind(errorKind) {}

    platform::DownloadError kind;
};

/// Puts the files of an untrusted zip archive into a folder, all of them or none. `unpack` writes them into
/// a staging folder, which goes with this object; `install` moves them over. Both throw `UnpackError`.
class ZipUnpacker {
public:
    static constexpr std::uint64_t kMaxBytes = 256 << 20;
    static constexpr int kMaxEntries = 20'000;

    /// The staging folder must be on the target's file system. Whatever it holds is lost.
    explicit ZipUnpacker(std::string stagingFolder, std::uint64_t maxBytes = kMaxBytes);
    ~ZipUnpacker();
    ZipUnpacker(const ZipUnpacker&) = delete;
    ZipUnpacker& operator=(const ZipUnpacker&) = delete;

    /// Refuses an archive that is damaged, empty or too large, holds a link or a picture with damaged
    /// pixels, or names a place outside.
    void unpack(std::string_view archive, std::stop_token stop = {});
    /// Replaces files of the same names and leaves the folder's other files alone.
    void install(const std::string& folder);

private:
    void extract(zip* archive, std::uint64_t index, const std::string& name, const std::stop_token& stop);
    void clearStaging() const;

    std::string _strStaging;
    std::uint64_t _nBytesLeft;
    std::vector<std::string> _tFiles;
};

}  // namespace host
