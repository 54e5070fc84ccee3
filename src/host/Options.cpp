/*
 * Turns the command line and the environment into an `Options`. `parse` walks the arguments once,
 * checking each value as it comes, and afterwards fills in what depends on several options or on
 * the environment: the tablet's frame, the profile folder and the language. Input that makes no
 * sense ends in a `HostError` whose text is meant for the player.
 */
#include "host/Options.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdlib>

#include "host/HostError.h"

namespace host {
namespace {

using cst::DeviceLanguage;
using cst::TargetPlatform;

constexpr int kMinFrameSide = 120;
constexpr int kMaxFrameSide = 8192;
constexpr platform::Size kTabletFrame{1024, 1366};

// An unset variable and an empty one look the same to the callers.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string defaultProfile() {
    // A relative path is passed over here, and `HOME` is tried instead.
    if (const std::string data = environment("XDG_DATA_HOME"); data.starts_with('/'))
        return data + "/glyphora";
    if (const std::string home = environment("HOME"); !home.empty()) return home + "/.local/share/glyphora";
    throw HostError("there is no home folder for the profile; name one with --profile");
}

/// In the order in which programs choose the language of their messages.
std::string userLocale() {
    // `LANGUAGE` may hold a list such as `fr:en`. `languageOfLocale` cuts it at the colon, so the
    // first entry counts.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string locale = environment(variable); !locale.empty()) return locale;
    }
    return "C";
}

/// 0 for anything but a whole number that a frame's side can be.
int frameSide(std::string_view text) {
    int side = 0;
    // Empty text passes this test, and so does a number too large for an int, but both leave
    // `side` at 0, which the lower limit then rejects.
    const bool isWhole = std::from_chars(text.begin(), text.end(), side).ptr == text.end();
    return isWhole && side >= kMinFrameSide && side <= kMaxFrameSide ? side : 0;
}

}  // namespace

TargetPlatform parsePlatform(std::string_view name) {
    if (name == "android") return TargetPlatform::kAndroid;
    if (name == "iphone") return TargetPlatform::kIPhone;
    if (name == "ipad") return TargetPlatform::kIPad;
    if (name == "desktop") return TargetPlatform::kDesktop;
    throw HostError(fmt::format("--platform takes android, iphone, ipad or desktop, not \"{}\"", name));
}

platform::Size parseFrame(std::string_view text) {
    // The first `x` splits the text, so `800x600x2` fails on the height `600x2`, and `100x600` on
    // a width below the minimum.
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const int width = frameSide(text.substr(0, cross));
        const int height = frameSide(text.substr(cross + 1));
        if (width > 0 && height > 0) return {static_cast<float>(width), static_cast<float>(height)};
    }
    throw HostError(fmt::format("--frame takes WIDTHxHEIGHT, each from {} to {}, not \"{}\"", kMinFrameSide,
                                kMaxFrameSide, text));
}

DeviceLanguage languageOfLocale(std::string_view locale) {
    // `de_CH.UTF-8` gives `de`, and a name without any of these marks is taken whole. The
    // comparisons below are case-sensitive.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@:"));
    if (code == "fr") return DeviceLanguage::kFrench;
    if (code == "de") return DeviceLanguage::kGerman;
    // `C.UTF-8` is cut to `C` and so means English, while `pt_BR` ends as `kOther`.
    return code == "en" || code == "C" || code == "POSIX" ? DeviceLanguage::kEnglish : DeviceLanguage::kOther;
}

Options Options::parse(std::span<const char* const> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view option = *next++;
        // Takes the next argument and steps past it, so that the loop goes on with the option that
        // follows. An empty argument counts as missing.
        const auto value = [&]() -> std::string_view {
            if (next == arguments.end() || **next == '\0')
                throw HostError(fmt::format("{} needs a value", option));
            return *next++;
        };
        // Returns at once, so that the help needs neither a home folder nor valid arguments after
        // it.
        if (option == "--help") return {.task = Task::kShowHelp};
        if (option == "--version") return {.task = Task::kShowVersion};
        if (option == "--platform") {
            options.model.platform = parsePlatform(value());
        } else if (option == "--frame") {
            options.model.frame = parseFrame(value());
            options.exactFrame = true;
        } else if (option == "--profile") {
            options.profile = value();
        } else {
            throw HostError(fmt::format("unknown option \"{}\"; --help lists the options", option));
        }
    }
    // Decided after the loop, so that the order of the options does not matter: `--frame 800x600
    // --platform ipad` keeps 800x600.
    if (options.model.platform == TargetPlatform::kIPad && !options.exactFrame)
        options.model.frame = kTabletFrame;
    // Worked out only when no folder was named, since it throws when the environment offers none.
    if (options.profile.empty()) options.profile = defaultProfile();
    options.model.language = languageOfLocale(userLocale());
    return options;
}

std::string_view Options::help() {
    // Names and defaults are written out by hand here, so a change to the options in `parse` has
    // to be repeated in this text.
    return R"(Usage: glyphora [OPTION]...

  --platform NAME  the device to play as: android (the default), iphone, ipad or desktop
  --frame WxH      the window's size in pixels; by default a portrait window that fits the display
  --profile DIR    the folder of the saved game; by default $XDG_DATA_HOME/glyphora
  --help           show this text
  --version        show the version

The mouse is the finger, Escape is the Back key and the space bar shakes the device.
The language follows the locale.
)";
}

}  // namespace host
