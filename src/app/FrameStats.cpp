/*
 * Counts frames until at least half a second has passed, then shows their average rate and starts
 * again: 31 frames in 0.5 s read "62.0 fps".
 */
#include "app/FrameStats.h"

#include <fmt/core.h>

namespace glyphora {

FrameStats::FrameStats() : Text("", "text", 22) {
    enableOutline({0, 0, 0}, 2);
    setAnchorPoint({0, 0});
    setPosition({8, 8});
    setStepping(true);
}

void FrameStats::step(float dt) {
    constexpr float kAveragedSeconds = 0.5f;
    ++_nFrames;
    if ((_fSeconds += dt) < kAveragedSeconds) return;
    setString(fmt::format("{:.1f} fps, {} nodes", _nFrames / _fSeconds, aliveCount()));
    _fSeconds = 0;
    _nFrames = 0;
}

}  // namespace glyphora
