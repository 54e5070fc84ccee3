/*
 * Plays the application one fixed frame at a time and feeds it input, so that a caller can script
 * a whole session. Actions come down to frame(), which moves the device's clock first and then
 * ticks the game, and a wait counts such frames instead of real time. Queries read the game's
 * managers directly, between frames. The device and the log outlive a single run of the
 * application, which is why restart() can drop the game and boot another over what the device has
 * kept.
 */
#include "pilot/Pilot.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "app/Application.h"
#include "core/Helpers.h"
#include "core/StoredValues.h"
#include "engine/TextField.h"
#include "host/Shake.h"
#include "level/GamingManager.h"
#include "online/EventLog.h"
#include "player/FinanceManager.h"
#include "player/SaveManager.h"
#include "screen/Curtain.h"
#include "screen/SceneManager.h"
#include "screen/UIManager.h"

namespace pilot {
namespace {

using namespace glyphora;
using platform::TouchPhase;

/// How far a finger moves between two events.
constexpr float kStrokeStep = 24;

template <class Kind>
std::vector<std::string> visibleNames(const std::vector<Handle<Kind>>& screens) {
    std::vector<std::string> names;
    for (const Handle<Kind>& screen : screens) {
        if (screen->isVisible()) names.push_back(screen->getName());
    }
    return names;
}

}  // namespace

// Members are initialised in the order the class declares them, so _options is filled before the
// device is built from it, and the log exists before boot() hands out its address.
Pilot::Pilot(PilotOptions options)
    : _options(std::move(options)),
      _pDevice(std::make_unique<Device>(_options.device)),
      _pLog(std::make_unique<std::vector<std::string>>()) {
    boot(_options.stored);
}

Pilot::Pilot(Pilot&&) noexcept = default;
// Defined here, where Application is a complete type; the header only declares it. The game is the
// last member declared and so the first destroyed, while the log and the device still exist.
Pilot::~Pilot() = default;

// The prepare step refers to the caller's list instead of copying it, so it must not run after
// boot() has returned.
void Pilot::boot(const NamedTexts& stored) {
    const auto prepare = [&] {
        for (const auto& [key, value] : stored) setStr(key, value);
        // The observer holds the log's own address and not this, because a Pilot may be moved
        // while the log stays where it is.
        EventLog::getInstance().setObserver(
            [log = _pLog.get()](const std::string& line) { log->push_back(line); });
    };
    _pGame = std::make_unique<Application>(
        _pDevice->services(), ApplicationOptions{_pDevice->resourceFolder(), _options.settings, prepare});
}

Pilot& Pilot::restart() {
    // The old game has to be gone first. Assigning the new one over it would build the second
    // application while the first still used the same device.
    _pGame.reset();
    // Nothing is stored this time; setting the first texts again would overwrite what the player
    // has changed since.
    boot({});
    return *this;
}

Pilot& Pilot::frame() {
    // A network answer takes real time, while frames otherwise run as fast as they can. Sleeping
    // for the length of a frame keeps a wait from using up its frames before the answer can come.
    if (_pDevice->isWaitingForNetwork()) std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
    _pDevice->advance(kFrame);
    const auto tick = [this] { _pGame->tick(kFrame); };
    // A runner has to call tick itself, or the game stands still for that frame although the
    // device's clock has moved.
    _funcRunFrame ? _funcRunFrame(tick) : tick();
    return *this;
}

Pilot& Pilot::aroundFrames(FrameRunner runner) {
    _funcRunFrame = std::move(runner);
    return *this;
}

Pilot& Pilot::wait(float seconds) {
    // Rounds to whole frames: 0.5 seconds make 30, and less than half a frame or a negative time
    // makes none.
    for (long frames = std::lround(seconds * 60.0); frames > 0; --frames) frame();
    return *this;
}

Pilot& Pilot::waitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no time. The default of 30 seconds allows 1800 frames before the throw.
    for (long frames = std::lround(seconds * 60.0); !condition(); --frames) {
        if (frames <= 0) throw PilotError("waited in vain");
        frame();
    }
    return *this;
}

Pilot& Pilot::waitForDialog(const std::string& name) {
    return waitUntil([&] { return isOpen(name); });
}

Pilot& Pilot::waitForSession() {
    return waitUntil(
        [] { return !sceneManager().isSwitching() && !uiManager().getLayerByName(screens::TranslateLayer); });
}

Pilot& Pilot::touch(TouchPhase phase, Vec2 point) {
    _pGame->input().touch(phase, point);
    return frame();
}

Pilot& Pilot::tapAt(Vec2 point) {
    // Press and release each get a frame of their own, so the game sees the finger down before it
    // goes up.
    return touch(TouchPhase::kBegan, point).touch(TouchPhase::kEnded, point);
}

Pilot& Pilot::tap(const std::string& path) {
    // The centre is worked out once, so a node that moves when pressed still gets the release at
    // its old place.
    return tapAt(nodeAt(path).getWorldBox().center());
}

// Needs at least one point.
Pilot& Pilot::stroke(const std::vector<Vec2>& points) {
    touch(TouchPhase::kBegan, points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 way = points[i] - points[i - 1];
        // A way of 60 gives ceil(2.5) = 3 moves of 20 each, the last one on the point itself. Two
        // equal points give 0 steps, so the division below is never reached.
        const float steps = std::ceil(way.length() / kStrokeStep);
        for (float step = 1; step <= steps; ++step)
            touch(TouchPhase::kMoved, points[i - 1] + way * (step / steps));
    }
    return touch(TouchPhase::kEnded, points.back());
}

Pilot& Pilot::back() {
    _pGame->input().keyReleased(platform::Key::kBack);
    return frame();
}

Pilot& Pilot::shake() {
    host::shake(_pGame->input());
    return frame();
}

Pilot& Pilot::type(const std::string& path, const std::string& text) {
    auto* field = dynamic_cast<engine::TextField*>(&nodeAt(path));
    if (!field) throw PilotError(path + " is no text field");
    field->setString(text);
    return frame();
}

Pilot& Pilot::toTitle() {
    // The session can change while the curtain still covers it, hence the second wait.
    return waitUntil([this] { return session() != kType::kSession::kSplash; }).waitForSession();
}

Pilot& Pilot::gotoSession(kType::kSession kind, const ChapterSectionIDs& level) {
    gotoSessionBehindCurtain(kind, level);
    return waitForSession();
}

Pilot& Pilot::resumeLevel() {
    toTitle();
    const SaveManager& save = saveManager();
    // A hidden level keeps its own section ID and belongs to one fixed chapter, so the saved
    // chapter counts only outside hidden mode.
    return gotoSession(
        kType::kSession::kGaming,
        save._nHiddenMode
            ? ChapterSectionIDs{kType::kMode::kNormal, nHiddenLevelChapterID, save._nHiddenSectionID}
            : ChapterSectionIDs{kType::kMode::kNormal, save._nChapterID, save._nSectionID});
}

Pilot& Pilot::closeDialogs() {
    uiManager().removeAllDialogs();
    return wait(0.5f);
}

Pilot& Pilot::openSettings() {
    // The controls may not exist yet, so the pointer is tested anew before each frame, ahead of
    // asking whether they work.
    waitUntil([] {
        const Controls* controls = gamingManager()._pDesktopUILayer.get();
        return controls && controls->canUIGoOnWorking();
    });
    return tap("DesktopUILayer/Button_menu").wait(1);
}

kType::kSession Pilot::session() const {
    return sceneManager().getCurSession();
}

std::vector<std::string> Pilot::layers() const {
    return visibleNames(uiManager().getLayers());
}

std::vector<std::string> Pilot::dialogs() const {
    return visibleNames(uiManager().getDialogs());
}

bool Pilot::isOpen(const std::string& dialog) const {
    // A dialog that is listed but hidden does not count as open.
    return contains(dialogs(), dialog);
}

int Pilot::coins() const {
    return financeManager().getValueByFinanceType(kType::kFinance::kCoin);
}

bool Pilot::isVisible(const std::string& path) const {
    // Uses findNode() because nodeAt() would throw for a missing node.
    const engine::Node* found = findNode(path);
    return found && found->isShown();
}

bool Pilot::hasEnded() const {
    return _pGame->hasEnded();
}

void Pilot::draw() {
    _pGame->draw();
}

void Pilot::shot(const std::string& file) {
    // Frames only tick, so the canvas has to be drawn before it is saved.
    draw();
    _pDevice->canvas().savePng(file);
}

std::optional<std::string> Pilot::stored(const std::string& key) const {
    return findStr(key);
}

std::vector<std::string> Pilot::takeLog() {
    // Empties the vector in place, so the observer's pointer to it stays good.
    return std::exchange(*_pLog, {});
}

void Pilot::forgetEvents() {
    takeSounds();
    takeLog();
    takeBridgeCalls();
}

}  // namespace pilot
