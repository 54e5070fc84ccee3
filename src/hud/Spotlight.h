#pragma once

#include "screen/Node.h"

// A new button stands over the grid for a moment, and then goes to its place.
namespace glyphora {

inline constexpr float kSpotlightSeconds = 1.5f;

inline Vec2 spotlight() {
    return {VisibleRect::width() / 2, VisibleRect::height() * 0.65f};
}

inline engine::Action pauseAndMoveTo(Vec2 dock) {
    return act::sequence({act::delay(kSpotlightSeconds), act::moveTo(1, dock, Ease::kCubicInOut)});
}

}  // namespace glyphora
