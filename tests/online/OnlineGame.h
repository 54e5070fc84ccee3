#pragma once

#include <utility>

#include "core/BuildSettings.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "online/LevelInPlay.h"
#include "online/OnlineServices.h"
#include "pilot/Device.h"
#include "pilot/TemporaryFolder.h"
#include "player/PlayerManagers.h"
#include "screen/SceneManager.h"
#include "screen/UIManager.h"

namespace glyphora {

/// The game up to its online services, with no screens and no endpoints, and a new player's state loaded.
class OnlineGame {
public:
    static constexpr std::int64_t kNow = 1'800'000'000;
    static constexpr float kFrame = 1.f / 60;

    struct Level : LevelInPlay {
        SectionInfo row{.ChapterID = 2, .ID = 100203, .Name = 8};

        const SectionInfo* rowInPlay() const override { return &row; }
    };

    explicit OnlineGame(cst::TargetPlatform platform = cst::TargetPlatform::kAndroid);
    ~OnlineGame();

    /// Points every endpoint at a path of the server: "/account", "/log", "/ads", "/coins" and "/switch".
    void connectTo(const std::string& serverUrl);

    void frame();
    /// Runs frames in no real time.
    void wait(float seconds);
    /// Takes the replies to every request, and to those that the replies set off. No game time passes.
    void settle();

    /// The event-log lines since this was last asked.
    std::vector<std::string> takeLines() { return std::exchange(_tLines, {}); }
    /// The same, with "|" in place of the base.
    std::vector<std::string> takeEvents();
    /// The bridge's calls since this was last asked, as in "showAdsByID(2)".
    std::vector<std::string> takeCalls();

    pilot::TemporaryFolder profile;
    pilot::Device device;
    platform::ActiveServices services{device.services()};
    engine::Files files{device.downloadFolder(), device.resourceFolder()};
    BuildSettings settings;
    engine::Director director{settings.SCREEN_FIT_SIZE_HEIGHT};
    PlayerManagers player;
    UIManager ui{{}};
    SceneManager scene;
    std::optional<OnlineServices> online{std::in_place};
    Level level;

private:
    std::vector<std::string> _tLines;
};

}  // namespace glyphora
