#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/SimulatedBridge.h"

namespace host {

/// What the command line and the environment ask for.
struct Options {
    enum class Task { kPlay, kShowHelp, kShowVersion };

    Task task = Task::kPlay;
    DeviceModel model;
    bool exactFrame = false;  ///< The window has the frame's size, whether or not the display has room.
    std::string profile;

    /// `arguments` are those after the program's name. Throws `HostError` for one that makes no sense.
    static Options parse(std::span<const char* const> arguments);
    static std::string_view help();
};

/// The values of `--platform` and `--frame`. Both throw `HostError`.
cst::TargetPlatform parsePlatform(std::string_view name);
platform::Size parseFrame(std::string_view text);

/// The language of a locale's name, such as "fr" or "de_CH.UTF-8".
cst::DeviceLanguage languageOfLocale(std::string_view locale);

}  // namespace host
