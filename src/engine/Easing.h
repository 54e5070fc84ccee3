#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    kLinear,
    kSineIn,
    kSineOut,
    kSineInOut,
    kQuadIn,
    kQuadOut,
    kQuadInOut,
    kCubicIn,
    kCubicOut,
    kCubicInOut,
    kBackIn,
    kBackOut,
    kBackInOut,
    kElasticOut,
    kBounceOut,
    kHold,  ///< Stays at the start and jumps at the end.
};

/// The share of the way gone at the share `time` of the duration: exactly 0 at 0 and 1 at 1.
float ease(Ease curve, float time);

/// The curve that resource files call "backOut", "sineInOut" and so on.
std::optional<Ease> easeByName(std::string_view name);

}  // namespace engine
