#pragma once

#include <string_view>

#include "platform/Geometry.h"

namespace platform {

enum class TouchPhase { kBegan, kMoved, kEnded, kCancelled };

enum class Key { kBack, kBackspace, kEnter };

/// The device's acceleration in g.
struct Acceleration {
    float x = 0;
    float y = 0;
    float z = 0;
};

/// What the device tells the game. Points are design points from the lower left of the visible area.
/// There is one finger: a touch ends or is cancelled before the next begins.
class InputSink {
public:
    virtual ~InputSink() = default;

    virtual void touch(TouchPhase phase, Vec2 point) = 0;
    /// The mouse wheel over `point`; `notches` is positive away from the player.
    virtual void wheel(Vec2 point, float notches) = 0;
    virtual void keyReleased(Key key) = 0;
    virtual void textTyped(std::string_view text) = 0;
    virtual void accelerate(Acceleration acceleration) = 0;
};

}  // namespace platform
