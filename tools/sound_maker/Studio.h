#pragma once

#include <string>
#include <vector>

#include "Signal.h"

namespace sound_maker {

/// The work done by outside programs: flite, sox and lame. Their files live in a private folder for as long
/// as the studio does. A program that is missing or fails throws.
class Studio {
public:
    Studio();
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    /// The words in a bright, friendly voice, with no silence around them and a peak near full scale.
    Mono speak(const std::string& words) const;

    void writeMp3(const Stereo& sound, const std::string& path) const;

private:
    std::string _strFolder;
};

}  // namespace sound_maker
