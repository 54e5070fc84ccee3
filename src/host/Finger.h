#pragma once

#include "platform/Input.h"

namespace host {

/// Turns a mouse into the one finger of a touch screen. A touch stays with the sink that saw it begin, and
/// a quick move is filled in, so that it cannot jump over a tile.
class Finger {
public:
    /// The longest step of a move, in design points.
    static constexpr float kMaxStep = 12;

    void press(platform::InputSink& sink, platform::Vec2 point);
    void moveTo(platform::Vec2 point);
    void lift(platform::Vec2 point);
    void cancel();

private:
    void end(platform::TouchPhase phase);

    platform::InputSink* _pTouched = nullptr;
    platform::Vec2 _point;
};

}  // namespace host
