#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Definitions.h"
#include "level/Crossword.h"
#include "pilot/Device.h"
#include "pilot/NodePath.h"
#include "platform/Input.h"

namespace glyphora {
class Application;
}

namespace pilot {

using NamedTexts = std::vector<std::pair<std::string, std::string>>;

struct PilotOptions {
    DeviceOptions device;
    NamedTexts settings;  ///< Build settings to replace.
    NamedTexts stored;    ///< Stored before the first boot.
};

/// The level in play.
struct LevelInfo {
    struct Cell {
        glyphora::CellPosition position;
        glyphora::CellState state;
        platform::Rect box;
    };

    int id = 0;
    glyphora::kType::kMode mode;
    glyphora::kType::kMoment moment;
    std::vector<std::string> letters;
    std::vector<std::string> left;  ///< The answers not found.
    std::vector<Cell> cells;
};

/// Plays the real game without a display, on a clock that moves only when told. It draws only for `shot`.
/// What it cannot do, such as tap a node that is not there, throws a `PilotError`. docs/pilot.md has the
/// rest.
class Pilot {
public:
    using FrameRunner = std::function<void(const std::function<void()>& tick)>;

    static constexpr float kFrame = 1.f / 60;

    explicit Pilot(PilotOptions options);
    Pilot(Pilot&&) noexcept;
    ~Pilot();

    // Time
    Pilot& frame();
    Pilot& wait(float seconds);
    /// Throws when it has not happened after that many seconds.
    Pilot& waitUntil(const std::function<bool()>& condition, float seconds = 30);
    Pilot& waitForDialog(const std::string& name);
    /// Until no session is being built and no curtain is left.
    Pilot& waitForSession();
    /// Has every frame from now on run by `runner`, which may time or draw it. An empty one ends that.
    Pilot& aroundFrames(FrameRunner runner);
    /// Ends the run and boots again, with the same player and the same device.
    Pilot& restart();

    // Input. A frame follows each event.
    Pilot& touch(platform::TouchPhase phase, platform::Vec2 point);
    Pilot& tapAt(platform::Vec2 point);
    /// Whatever lies on top at the node's centre gets the touch.
    Pilot& tap(const std::string& path);
    /// Puts a finger down on the first point, moves it in small steps through the others and lifts it.
    Pilot& stroke(const std::vector<platform::Vec2>& points);
    /// A stroke over the tiles that spell the word.
    Pilot& spell(const std::string& word);
    /// Spells every answer that is left. The level ends some seconds later.
    Pilot& spellAnswers();
    /// From a level whose answers are spelled, through whatever dialogs come, to the session that follows.
    Pilot& leadOn();
    Pilot& tapCell(glyphora::CellPosition position);
    Pilot& back();
    Pilot& shake();
    Pilot& type(const std::string& path, const std::string& text);

    // Short cuts past the screens
    Pilot& toTitle();
    Pilot& gotoSession(glyphora::kType::kSession kind, const glyphora::ChapterSectionIDs& level = {});
    /// From a fresh boot into the level that the title screen would lead to.
    Pilot& resumeLevel();
    Pilot& closeDialogs();
    /// By the level's menu button, once the controls work.
    Pilot& openSettings();

    // What a player would see
    glyphora::kType::kSession session() const;
    /// The names of those listed and visible, oldest first.
    std::vector<std::string> layers() const;
    std::vector<std::string> dialogs() const;
    bool isOpen(const std::string& dialog) const;
    int coins() const;
    /// Nothing outside a level, and until its board is built.
    std::optional<LevelInfo> level() const;
    /// The cells in that state, by column and row.
    std::vector<glyphora::CellPosition> cells(glyphora::CellState state) const;
    /// Where the tiles that spell the word stand.
    std::vector<platform::Vec2> tilesOf(const std::string& word) const;
    NodeInfo node(const std::string& path) const { return describe(nodeAt(path)); }
    /// False also when there is no such node.
    bool isVisible(const std::string& path) const;
    bool hasEnded() const;
    void draw();
    void shot(const std::string& file);

    // What the device has seen
    std::optional<std::string> stored(const std::string& key) const;
    /// Each of these three gives what came since it was last asked.
    std::vector<std::string> takeSounds() { return _pDevice->audio().takeSounds(); }
    std::vector<std::string> takeLog();
    std::vector<BridgeCall> takeBridgeCalls() { return _pDevice->bridge().takeCalls(); }
    /// Drops all three, which would pile up in a long run.
    void forgetEvents();
    const std::set<std::string>& missing() const { return _pDevice->diagnostics().missing(); }
    Device& device() { return *_pDevice; }
    Script& script() { return _pDevice->bridge().script; }

private:
    void boot(const NamedTexts& stored);

    PilotOptions _options;
    FrameRunner _funcRunFrame;
    std::unique_ptr<Device> _pDevice;
    std::unique_ptr<std::vector<std::string>> _pLog;
    std::unique_ptr<glyphora::Application> _pGame;
};

}  // namespace pilot
