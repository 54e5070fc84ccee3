#include "trials/Kills.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>

#include "level/GamingManager.h"
#include "player/FinanceManager.h"
#include "player/SaveManager.h"
#include "trials/Bot.h"
#include "trials/Monkey.h"
#include "trials/Trial.h"

// The same seed plays the same game. So each stretch of play is first rehearsed on a copy of the profile,
// which tells how every frame ends, and then played for real in a process that is killed.
namespace trials {
namespace {

using namespace glyphora;
using pilot::Pilot;
using pilot::PilotError;
using pilot::PilotOptions;
using Clock = std::chrono::steady_clock;

constexpr int kTurnsPerStretch = 40;

struct FrameEnd {
    std::string belongings;
    Clock::duration took;  ///< Since the end of the frame before, so with the input between them.
};

/// What a player must find again, as the running game has it.
std::string belongingsIn(const Pilot& game) {
    const SaveManager& save = saveManager();
    return fmt::format(
        "{} coins, {} level {}, words [{}], hints [{}], {} in the jar, challenge words [{}], {} lives, "
        "{} words and {} levels in all",
        game.coins() + financeManager().getPromisedCoins(), flagOf(save._strLanguageLibTypeFlag),
        save._nSectionID, fmt::join(save._tCurAnswersWords, " "),
        fmt::join(save._tCurAnswersWordsLetterStates, " "), save._nCurExtraWordsCollectNum,
        fmt::join(save._tCurChallengeAnswersWords, " "), save._tChallengeLifeValue, save._nWordsTryNum,
        save._nSectionsTryNum);
}

bool hasLoaded(const Pilot& game) {
    return game.session() != kType::kSession::kSplash;
}

/// Up to the frame in which the saved state is loaded. The title, which may bring a gift, comes after it.
std::string load(Pilot& game) {
    return belongingsIn(game.waitUntil([&] { return hasLoaded(game); }));
}

void playStretch(Pilot& game, std::uint64_t seed) {
    Monkey monkey(game, seed);
    for (int turn = 0; turn < kTurnsPerStretch; ++turn) {
        monkey.act();
        bot::takeTurn(game);
    }
}

/// Runs a frame. If it ends the furthest level, the reward and the step onward must both be in it.
void tickWatchingReward(const Pilot& game, const std::function<void()>& tick) {
    const GamingManager& gaming = gamingManager();
    const SaveManager& save = saveManager();
    const SectionInfo* level = gaming._pSectionInfo;
    if (gaming._kMoment != kType::kMoment::kGame || gaming.isChallenge() || save._nHiddenMode ||
        level->ID != save._nSectionID) {
        return tick();
    }
    const int coinsDue = game.coins() + (level->FirstReward ? level->FirstReward->coin : 0);
    tick();
    const bool hasEnded = gaming._kMoment == kType::kMoment::kEnd;
    const bool hasMovedOn = save._nSectionID > level->ID || save._strPassAllChapterSections;
    if (hasEnded && (!hasMovedOn || game.coins() < coinsDue))
        fail(game, "a level's reward and its progress came apart");
}

/// Entry n is the end of frame n. Entry 0 is the state that was loaded.
std::vector<FrameEnd> rehearse(PilotOptions options) {
    const pilot::TemporaryFolder copy;
    std::filesystem::copy(options.device.profile, copy.path(), std::filesystem::copy_options::recursive);
    options.device.profile = copy.path();

    Pilot game(options);
    std::vector<FrameEnd> frames{{load(game)}};
    Clock::time_point start = Clock::now();
    game.aroundFrames([&](const auto& tick) {
        tickWatchingReward(game, tick);
        const Clock::duration took = Clock::now() - start;
        frames.push_back({hasLoaded(game) ? belongingsIn(game) : frames.back().belongings, took});
        start = Clock::now();
    });
    playStretch(game, options.device.seed);
    return frames;
}

/// Any frame, or, three times in four, one of the few that change something.
std::size_t drawFatalFrame(platform::Random& random, const std::vector<FrameEnd>& frames) {
    const bool aimed = random.between(1, 4) > 1;
    std::vector<std::size_t> candidates;
    for (std::size_t frame = 1; frame < frames.size(); ++frame) {
        if (!aimed || frames[frame].belongings != frames[frame - 1].belongings) candidates.push_back(frame);
    }
    return candidates.empty() ? frames.size() - 1 : pick(random, candidates);
}

/// The kernel keeps the time, so the kill comes between any two instructions.
void killThisProcessAfter(std::chrono::nanoseconds delay) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    const auto [seconds, rest] = std::lldiv(delay.count() + 1, std::nano::den);
    const itimerspec when{.it_value = {.tv_sec = seconds, .tv_nsec = rest}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0)
        std::abort();
}

[[noreturn]] void playToDeath(const PilotOptions& options, std::size_t fatalFrame,
                              std::chrono::nanoseconds delay, volatile std::size_t& framesEnded) noexcept {
    Pilot game(options);
    load(game);
    const auto beginFrame = [&] {
        if (framesEnded + 1 == fatalFrame) killThisProcessAfter(delay);
    };
    beginFrame();
    game.aroundFrames([&](const auto& tick) {
        tick();
        framesEnded = framesEnded + 1;
        beginFrame();
    });
    playStretch(game, options.device.seed);
    for (;;) pause();
}

/// Plays in a process of its own, and returns how many frames that lived to end.
std::size_t playAndKill(const PilotOptions& options, std::size_t fatalFrame, std::chrono::nanoseconds delay) {
    void* shared =
        mmap(nullptr, sizeof(std::size_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    const pid_t child = shared == MAP_FAILED ? -1 : fork();
    if (child < 0) throw PilotError("cannot start a process");
    if (child == 0) playToDeath(options, fatalFrame, delay, *static_cast<std::size_t*>(shared));

    int status = 0;
    waitpid(child, &status, 0);
    const std::size_t framesEnded = *static_cast<std::size_t*>(shared);
    munmap(shared, sizeof(std::size_t));
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        throw PilotError("the game died before the kill");
    return framesEnded;
}

void killOnce(const PilotOptions& options, platform::Random& random) {
    const std::vector<FrameEnd> frames = rehearse(options);
    const std::size_t fatalFrame = drawFatalFrame(random, frames);
    const auto delay =
        std::chrono::duration_cast<std::chrono::nanoseconds>(frames[fatalFrame].took * random.uniform(0, 1));
    const std::size_t framesEnded = playAndKill(options, fatalFrame, delay);

    Pilot game(options);
    const std::string found = load(game);
    const std::string& last = frames.at(framesEnded).belongings;
    const std::string& interrupted = frames[std::min(framesEnded + 1, frames.size() - 1)].belongings;
    if (found != last && found != interrupted) {
        throw PilotError(fmt::format("a kill after frame {} left\n  {}\nin place of\n  {}\nor\n  {}",
                                     framesEnded, found, last, interrupted));
    }
}

}  // namespace

void runKills(std::uint64_t seed, int kills) {
    const pilot::TemporaryFolder profile;
    PilotOptions options = pilot::Game::optionsFor(playerFor(seed), profile.path());
    Pilot(options).toTitle();
    options.stored.clear();

    platform::Random random(seed);
    for (int kill = 0; kill < kills; ++kill) {
        options.device.seed = random.next();
        killOnce(options, random);
    }
}

}  // namespace trials
