/*
 * Builds the desktop's implementations of the platform interfaces and hands them to the game as
 * one set. Desktop keeps them in a single Components object, so services() and run() work on the
 * same canvas, bridge and audio. Diagnostics go to standard error, and several of the components
 * report through that one object.
 */
#include "host/Desktop.h"

#include <fmt/core.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <random>
#include <set>

#include "host/CurlHttp.h"
#include "host/DesktopBridge.h"
#include "host/FrameLoop.h"
#include "host/MixerAudio.h"
#include "host/OfflineDictionary.h"
#include "host/Profile.h"
#include "host/SdlCanvas.h"
#include "host/SdlFonts.h"
#include "host/SqliteStore.h"
#include "host/Window.h"
#include "host/ZipDownloader.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace host {
namespace {

class SystemClock : public platform::Clock {
public:
    std::int64_t now() const override { return std::time(nullptr); }
};

/// Writes to standard error, and names each missing thing once.
class ConsoleDiagnostics : public platform::Diagnostics {
public:
    void print(std::string_view line) override { std::fputs(fmt::format("{}\n", line).c_str(), stderr); }

    void missing(std::string_view kind, std::string_view name) override {
        // The set holds the whole line, so the same name under another kind is still printed. A
        // repeat leaves isNew false and prints nothing.
        const auto [line, isNew] = _tReported.insert(fmt::format("missing {} {}", kind, name));
        if (isNew) print(*line);
    }

private:
    std::set<std::string> _tReported;
};

std::unique_ptr<Window> openWindow(const Options& options) {
    auto window = std::make_unique<Window>(options.exactFrame ? Window::Kind::kExact : Window::Kind::kFitted,
                                           options.model.frame);
    window->setIcon(Desktop::resourceFolder() + "/pic/WindowIcon1.png");
    return window;
}

}  // namespace

// Members are built from top to bottom and destroyed in reverse, so each must stand below what its
// initialiser uses: store needs profile and diagnostics, http needs network, and bridge needs
// profile, canvas and diagnostics.
struct Desktop::Components {
    Options options;
    SystemClock clock;
    platform::Random random{std::random_device()()};
    ConsoleDiagnostics diagnostics;
    Profile profile{options.profile};
    SdlCanvas canvas{openWindow(options), diagnostics};
    SqliteStore store{profile.storeFile(), diagnostics};
    SdlFonts fonts;
    MixerAudio audio{diagnostics};
    CurlHttp network;
    OfflineDictionary http{network, resourceFolder()};
    ZipDownloader downloader{diagnostics};
    DesktopBridge bridge{options.model, profile.downloadFolder(), profile.deviceID(), canvas, diagnostics};
};

Desktop::Desktop(const Options& options) {
    // A closed pipe or a file that may not grow is an error to report, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    _pComponents.reset(new Components{options});
}

Desktop::~Desktop() = default;

platform::Services Desktop::services() {
    Components& own = *_pComponents;
    return {own.clock, own.random, own.diagnostics, own.store,      own.canvas,
            own.fonts, own.audio,  own.http,        own.downloader, own.bridge};
}

std::string Desktop::resourceFolder() {
    // Follows the Linux link to the running program, so the working directory does not matter:
    // /opt/game/play gives /opt/game/res. Throws when the link cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("res");
}

void Desktop::run(Client& client) {
    FrameLoop(client, _pComponents->canvas, _pComponents->bridge, _pComponents->audio).run();
}

}  // namespace host
