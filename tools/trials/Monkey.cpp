/*
 * Plays a seeded game with weighted random inputs and checks it after each one. The constructor
 * fixes how much this monkey likes each input, and act then draws one, sends it through its member
 * pointer, pauses and restarts a game that has ended. Inputs that make no sense at the moment
 * mostly fall back to a tap or a drag. At the end the bot has to get through a level, which shows
 * that the game can still be played. Every draw comes from the one generator, so changing the
 * number or order of draws changes what a seed does.
 */
#include "trials/Monkey.h"

#include <fmt/format.h>

#include <numeric>

#include "core/Date.h"
#include "engine/Director.h"
#include "engine/VisibleRect.h"
#include "level/GamingManager.h"
#include "trials/Auditor.h"
#include "trials/Bot.h"
#include "trials/Trial.h"

namespace trials {
namespace {

using namespace glyphora;
using platform::Rect;
using platform::TouchPhase;
using platform::Vec2;

/// Most inputs follow each other at once, so that they land inside the animations of the one before.
constexpr int kPauseFrames[] = {0, 0, 0, 0, 1, 2, 4, 8, 16, 30};
// Factors for the weights, drawn once for each input of a monkey. An answer's weight of 120
// becomes 120, 240, 480 or 960.
constexpr int kLikings[] = {1, 2, 4, 8};
constexpr float kLongestIdleSeconds = 45;
constexpr float kLongestDrag = 400;
/// Drawing is slow, and only has to be tried now and then.
constexpr int kInputsPerPicture = 1500;
/// Long enough for a dialog to open.
constexpr float kFollowSeconds = 0.5f;

void collectTargets(const engine::Node& node, std::vector<Rect>& boxes) {
    // An invisible node hides its whole subtree, so its children are not searched either.
    if (!node.isVisible()) return;
    if (node.isTouchEnabled()) {
        const Rect box = node.getWorldBox();
        const Rect screen{0, 0, cst::VisibleRect::width(), cst::VisibleRect::height()};
        // Taps go to the centre of a box, so a control whose centre is off the screen is no
        // target, even if its edge shows.
        if (box.width > 0 && screen.contains(box.center())) boxes.push_back(box);
    }
    for (const auto& child : node.getChildren()) collectTargets(*child, boxes);
}

/// A level that has just come has nothing of an earlier screen on it.
void requireNothingLeftBehind(pilot::Pilot& game) {
    // The list must match exactly, so an extra layer, a missing one or another order fails.
    if (game.layers() != std::vector<std::string>{"DesktopLayer", "DesktopUILayer"})
        fail(game, "a layer was left behind");
    if (!game.device().audio().loopingEffects().empty()) fail(game, "a sound loops on");
}

void playSeed(std::uint64_t seed, int inputs, bool verbose) {
    pilot::Game game(playerFor(seed));
    game.toTitle();
    Monkey monkey(game, seed);
    Auditor auditor;
    for (int input = 1; input <= inputs; ++input) {
        const std::string_view name = monkey.act();
        if (verbose) {
            fmt::print(stderr, "{} {}: {} | {}\n", input, name, fmt::join(game.layers(), " "),
                       fmt::join(game.dialogs(), " "));
        }
        // Counting starts at 1, so a run of fewer than 1500 inputs draws no picture here.
        if (input % kInputsPerPicture == 0) game.draw();
        if (const auto fault = auditor.findFault(game))
            fail(game, fmt::format("after input {}, {}", input, *fault));
        requireNothingMissing(game);
    }
    // Clearing a level and reaching the next forces a full change of level, after which anything
    // the random inputs left open or sounding should be gone.
    bot::reachLevel(game);
    bot::clearLevel(game);
    bot::reachLevel(game);
    requireNothingLeftBehind(game);
    requireNothingMissing(game);
}

}  // namespace

// The weights are relative shares, not percentages, so a new input needs no change to the others.
// The generator has to be set up before the body runs, since the likings are drawn from it.
Monkey::Monkey(pilot::Pilot& game, std::uint64_t seed)
    : _game(game),
      _random(seed),
      _tInputs{{"tap control", &Monkey::tapControl, 800},
               {"double tap", &Monkey::tapControlTwice, 120},
               {"tap anywhere", &Monkey::tapAnywhere, 200},
               {"drag", &Monkey::drag, 100},
               {"finger", &Monkey::moveFinger, 200},
               {"answer", &Monkey::spellAnswer, 120},
               {"extra word", &Monkey::spellExtraWord, 30},
               {"nonsense", &Monkey::spellNonsense, 60},
               {"cell", &Monkey::tapCell, 60},
               {"back", &Monkey::back, 140},
               {"shake", &Monkey::shake, 40},
               {"play on", &Monkey::playOn, 80},
               {"device", &Monkey::changeDevice, 40},
               {"clock", &Monkey::jumpClock, 16},
               {"language", &Monkey::switchLanguage, 4},
               {"challenge", &Monkey::visitChallenge, 8},
               {"restart", &Monkey::restart, 2},
               {"idle", &Monkey::idle, 2}} {
    // One monkey hardly spells and another does little else, so between them they get further.
    for (Input& input : _tInputs) input.weight *= pick(_random, kLikings);
}

const Monkey::Input& Monkey::drawInput() {
    const int total = std::accumulate(_tInputs.begin(), _tInputs.end(), 0,
                                      [](int sum, const Input& input) { return sum + input.weight; });
    auto input = _tInputs.begin();
    // Walks along the weights until the roll falls within one. With weights 800, 120 and 200, a
    // roll of 850 passes the first, becomes 50 and stops at the second. The roll never exceeds the
    // total, so the walk ends at the last entry at the latest.
    for (int roll = _random.between(1, total); roll > input->weight; ++input) roll -= input->weight;
    return *input;
}

std::string_view Monkey::act() {
    const Input& input = drawInput();
    (this->*input.send)();
    // Four pauses in ten are zero frames long, and the longest is 30.
    _game.wait(static_cast<float>(pick(_random, kPauseFrames)) * pilot::Pilot::kFrame);
    // Tested after the pause, so that an exit which takes effect during it is noticed too.
    if (_game.hasEnded()) restart();
    _game.forgetEvents();
    // The name views a string literal, so it stays valid after the call.
    return input.name;
}

Vec2 Monkey::anyPoint() {
    return {_random.uniform(0, cst::VisibleRect::width()), _random.uniform(0, cst::VisibleRect::height())};
}

Vec2 Monkey::aimedPoint() {
    const engine::Node::Children& screens = engine::Director::getInstance().getScene().getChildren();
    // Three times in four the search goes from the last child backwards and stops at the first
    // screen that offers a target. Otherwise it gathers the targets of all screens, including
    // those behind.
    const bool frontOnly = !oneIn(4);
    std::vector<Rect> boxes;
    for (auto screen = screens.rbegin(); screen != screens.rend() && (!frontOnly || boxes.empty()); ++screen)
        collectTargets(**screen, boxes);
    return boxes.empty() ? anyPoint() : pick(_random, boxes).center();
}

void Monkey::tapControl() {
    _game.tapAt(aimedPoint());
}

void Monkey::tapControlTwice() {
    // The point is drawn once, so the second tap lands on the same spot even if the first has
    // moved the control away.
    const Vec2 point = aimedPoint();
    _game.tapAt(point).tapAt(point);
}

void Monkey::tapAnywhere() {
    _game.tapAt(anyPoint());
}

void Monkey::drag() {
    const Vec2 from = oneIn(2) ? aimedPoint() : anyPoint();
    // Each axis is drawn on its own, so the stroke may end outside the screen.
    const Vec2 way{_random.uniform(-kLongestDrag, kLongestDrag),
                   _random.uniform(-kLongestDrag, kLongestDrag)};
    _game.stroke({from, from + way});
}

/// One event alone, so that a finger is still down, or never was, when the next input comes.
void Monkey::moveFinger() {
    using enum TouchPhase;
    // A start is listed twice, so it is drawn two times in five.
    constexpr TouchPhase kPhases[] = {kBegan, kBegan, kMoved, kEnded, kCancelled};
    const TouchPhase phase = pick(_random, kPhases);
    const Vec2 point = aimedPoint();
    _game.touch(phase, point);
    // Half of the presses stay down for the next inputs to meet. The others are released at the
    // same point within a second.
    if (phase != kBegan || !oneIn(2)) return;
    // A press that is held through whatever Back sets off, and then counts as a click.
    if (oneIn(4)) _game.back();
    _game.wait(_random.uniform(0, 1)).touch(kEnded, point);
}

void Monkey::spellAnswer() {
    const auto level = _game.level();
    // Without a level, or with no answer left, a tap takes the place of the word, so that the turn
    // is not wasted.
    if (!level || level->left.empty()) return tapControl();
    _game.spell(pick(_random, level->left));
}

void Monkey::spellExtraWord() {
    if (!_game.level() || gamingManager()._pSectionInfo->ExtraWords.empty()) return tapControl();
    _game.spell(std::string(pick(_random, gamingManager()._pSectionInfo->ExtraWords)));
}

void Monkey::spellNonsense() {
    const auto level = _game.level();
    if (!level) return drag();
    std::vector<std::string> letters = level->letters;
    std::string word;
    for (int count = _random.between(1, static_cast<int>(letters.size())); count > 0; --count) {
        // Swapping the drawn letter to the end and removing it uses each letter at most once. From
        // C, A, T a draw of index 0 gives T, A, C, adds C to the word and leaves T and A.
        std::swap(letters[_random.between(0, static_cast<int>(letters.size()) - 1)], letters.back());
        word += letters.back();
        letters.pop_back();
    }
    _game.spell(word);
}

void Monkey::tapCell() {
    const auto level = _game.level();
    if (!level) return tapAnywhere();
    _game.tapAt(pick(_random, level->cells).box.center());
}

void Monkey::back() {
    // With no dialog to close it offers the exit, and a monkey that keeps leaving sees little of the game.
    if (_game.dialogs().empty() && !oneIn(8)) return tapControl();
    _game.back();
}

void Monkey::shake() {
    _game.shake();
}

void Monkey::playOn() {
    bot::takeTurn(_game);
}

void Monkey::changeDevice() {
    using enum cst::kNetWorkType;
    constexpr cst::kNetWorkType kNetworks[] = {noNet, netWIFI, netWIFI, net4G};
    pilot::Script& script = _game.script();
    // Each setting is drawn anew, so one input can change several at once, and they stay until the
    // next such input.
    script.videoReady = !oneIn(4);
    script.videoResult = oneIn(3) ? cst::VideoResult::kBrokenOff : cst::VideoResult::kWatched;
    script.network = pick(_random, kNetworks);
    script.notifications = oneIn(2);
    script.bannerLoaded = oneIn(2);
    script.loginResult = oneIn(2) ? cst::LoginResult::kSuccess : cst::LoginResult::kFailed;
    script.socialId = "monkey";
}

void Monkey::jumpClock() {
    constexpr int kDay = kSecondsPerDay;
    // Three of the ten jumps go back, so a date saved earlier may come to lie in the future. Each
    // jump adds to the ones before it.
    constexpr int kJumps[] = {60,        3600,       kDay,  kDay,  3 * kDay,
                              40 * kDay, 400 * kDay, -3600, -kDay, -40 * kDay};
    pilot::ManualClock& clock = _game.device().clock();
    clock.set(clock.now() + pick(_random, kJumps));
}

bool Monkey::follow(const std::string& path) {
    // A hidden node is not tapped and costs no time, so callers can chain steps and stop at the
    // first that is not there.
    if (!_game.isVisible(path)) return false;
    _game.tap(path).wait(kFollowSeconds);
    return true;
}

// The next two lie several right taps deep, where chance alone seldom leads.

void Monkey::switchLanguage() {
    // The last tap is left to chance, so the language may well stay as it was.
    if (follow("DesktopUILayer/Button_menu") && follow("SettingDialog2/Button_Language")) tapControl();
}

void Monkey::visitChallenge() {
    // Each step is tried whether or not the one before worked, so the way can begin in a level, on
    // the main screen or in the calendar.
    if (follow("DesktopUILayer/Button_menu") && follow("Button_home")) _game.wait(1);
    if (follow("MainLayer/Button_day")) _game.wait(1);
    follow("CalendarLayer/Button_play");
}

void Monkey::restart() {
    _game.restart();
}

void Monkey::idle() {
    _game.wait(_random.uniform(0, kLongestIdleSeconds));
}

void runMonkey(std::uint64_t seed, int inputs, bool verbose) {
    // The count is compared after playSeed has returned, when its game and monkey are destroyed. A
    // game still alive here would be counted as a leak.
    const int nodesBefore = engine::Node::aliveCount();
    playSeed(seed, inputs, verbose);
    if (engine::Node::aliveCount() != nodesBefore) throw pilot::PilotError("nodes outlive the game");
}

}  // namespace trials
