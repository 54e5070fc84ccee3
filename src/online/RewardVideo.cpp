/*
 * Runs one reward-video offer as a state machine that is polled from `update`. The offer goes from
 * loading to ready to playing, and the video's result then ends it or, at some places, sends it
 * through a pause back to loading. The slots and choices that differ by place come from one rules
 * function, which is asked again at each step.
 */
#include "online/RewardVideo.h"

#include "engine/Action.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"

namespace glyphora {

namespace {

constexpr float kRetryPauseSeconds = 1;
constexpr int kCommonSlot = 1;

enum class AfterBreak { kKeepAsking, kGiveUp, kRetry };

struct OfferRules {
    int readySlot = kCommonSlot;
    int showSlot = 0;
    bool loadsVideo = false;
    bool logsOffer = false;
    AfterBreak afterBreak = AfterBreak::kKeepAsking;
};

OfferRules rulesOf(VideoPlace place) {
    switch (place) {
        case VideoPlace::kExtraWords: return {.showSlot = kCommonSlot, .loadsVideo = true, .logsOffer = true};
        case VideoPlace::kFreeHint:
            return {.readySlot = 0, .loadsVideo = true, .logsOffer = true, .afterBreak = AfterBreak::kGiveUp};
        case VideoPlace::kLevelClear: return {.loadsVideo = true};
        case VideoPlace::kRevive:
        case VideoPlace::kBackground: break;
    }
    return {.afterBreak = AfterBreak::kRetry};
}

void loadUnlessReady(int slot) {
    if (!cst::helpFunc().getRewardVideoLoadOK(slot)) cst::helpFunc().LoadRewardVideo();
}

}  // namespace

RewardVideo::RewardVideo(VideoPlace place, Callbacks callbacks)
    : _kPlace(place), _tCallbacks(std::move(callbacks)) {
    const OfferRules rules = rulesOf(place);
    if (rules.loadsVideo) loadUnlessReady(rules.readySlot);
    if (rules.logsOffer) eventLog().postAdVideo(place, VideoStage::kOffered);
}

void RewardVideo::preload() {
    loadUnlessReady(kCommonSlot);
}

bool RewardVideo::isLoaded() const {
    return cst::helpFunc().getRewardVideoLoadOK(rulesOf(_kPlace).readySlot);
}

void RewardVideo::watch() {
    if (_kState == State::kOver) return;
    _kState = State::kPlaying;
    cst::helpFunc().showRewardVideo(rulesOf(_kPlace).showSlot);
}

void RewardVideo::update(float dt) {
    // The tolerance keeps a sum that rounding leaves just under a second from costing another
    // frame. The new state is tested further down in the same call, so a video that is already
    // loaded is announced at once.
    if (_kState == State::kPausing) {
        _fPausedTime += dt;
        if (_fPausedTime + engine::kTimeTolerance >= kRetryPauseSeconds) _kState = State::kLoading;
    }
    if (_kState == State::kPlaying) {
        checkResult();
    } else if (_kState == State::kLoading && isLoaded()) {
        enter(State::kReady, _tCallbacks.onReady);
    }
}

void RewardVideo::checkResult() {
    const cst::VideoResult result = cst::helpFunc().getRewardVideoResult();
    const AfterBreak afterBreak = rulesOf(_kPlace).afterBreak;
    if (result == cst::VideoResult::kWatched) {
        eventLog().postAdVideo(_kPlace, VideoStage::kWatched);
        enter(State::kOver, _tCallbacks.onWatched);
    } else if (result == cst::VideoResult::kBrokenOff && afterBreak != AfterBreak::kKeepAsking) {
        // Without the reset a second break would find the old second still counted and skip its
        // pause.
        _fPausedTime = 0;
        enter(afterBreak == AfterBreak::kRetry ? State::kPausing : State::kOver, _tCallbacks.onBrokenOff);
    }
}

void RewardVideo::enter(State state, const std::function<void()>& callback) {
    // The state changes before the callback runs, so a callback that calls `watch` or `withdraw`
    // has the last word.
    _kState = state;
    if (callback) callback();
}

}  // namespace glyphora
