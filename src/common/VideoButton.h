#pragma once

#include <string>

#include "engine/Button.h"
#include "online/RewardVideo.h"

namespace glyphora {

/// The button of a reward-video offer. It waits, blank and disabled under its spinner, until a video is
/// ready; a click then plays it, and a video that was broken off sends it back to waiting.
class VideoButton {
public:
    struct Setup {
        VideoPlace place;
        engine::Handle<engine::Button> button;
        engine::Handle<engine::Node> spinner;
        std::string title;
        std::function<void()> onWatched;
        std::function<void()> onClick;  ///< Just before the video is played.
        std::function<void()> onBrokenOff;
    };

    /// Opens the offer. The owner calls `update` once a frame for as long as the offer stands.
    explicit VideoButton(Setup setup);
    VideoButton(const VideoButton&) = delete;
    VideoButton& operator=(const VideoButton&) = delete;

    void update(float dt) { _video.update(dt); }
    /// Ends the offer: a video that is still playing earns nothing.
    void withdraw() { _video.withdraw(); }
    bool isPlaying() const { return _video.isPlaying(); }

private:
    void showReady(bool ready);
    void watch();
    void onBrokenOff();

    Setup _setup;
    RewardVideo _video;
};

}  // namespace glyphora
