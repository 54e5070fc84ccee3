#pragma once

#include <functional>

#include "online/EventLog.h"

namespace glyphora {

/// One offer of a reward video, from waiting for the video to its outcome. The screen that makes the offer
/// keeps it as a field, calls `update` once a frame and `watch` on its button, and starts with that button
/// disabled unless `isLoaded()`. The slots, the loading, the retry pause and the "AdVideo" lines follow from
/// the place, and the screen does none of them itself.
class RewardVideo {
public:
    /// Each may be empty, and runs inside `update`.
    struct Callbacks {
        /// A video is ready: enable the button. Comes again after a retry pause.
        std::function<void()> onReady;
        /// Watched to the end, and the line is posted: grant the reward. Comes once at most.
        std::function<void()> onWatched;
        /// Ended without reward. The free-hint offer is over. The revive and background offers wait for a
        /// video again after a second. The other two go on waiting for a result, and do not hear of it.
        std::function<void()> onBrokenOff;
    };

    /// Opens the offer: asks for a video to be loaded and logs the offer, at the places that do so.
    RewardVideo(VideoPlace place, Callbacks callbacks);

    /// Has a video loaded for a later offer, unless one is ready.
    static void preload();

    /// Whether the device has a video for this offer right now.
    bool isLoaded() const;
    /// From `watch` until the outcome.
    bool isPlaying() const { return _kState == State::kPlaying; }

    /// Plays the video. Does nothing once the offer is over.
    void watch();
    /// Ends the offer: no callback and no line follows, whatever the video reports.
    void withdraw() { _kState = State::kOver; }
    void update(float dt);

private:
    enum class State { kLoading, kReady, kPlaying, kPausing, kOver };

    void checkResult();
    void enter(State state, const std::function<void()>& callback);

    VideoPlace _kPlace;
    Callbacks _tCallbacks;
    State _kState = State::kLoading;
    float _fPausedTime = 0;
};

}  // namespace glyphora
