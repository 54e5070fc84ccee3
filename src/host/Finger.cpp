/*
 * Keeps at most one touch alive and reports its phases to the sink it began on.
 */
#include "host/Finger.h"

#include <cmath>
#include <utility>

namespace host {

using platform::TouchPhase;
using platform::Vec2;

void Finger::press(platform::InputSink& sink, Vec2 point) {
    cancel();
    _pTouched = &sink;
    _point = point;
    sink.touch(TouchPhase::kBegan, point);
}

void Finger::moveTo(Vec2 point) {
    if (!_pTouched) return;
    const Vec2 way = point - std::exchange(_point, point);
    // A move of 30 points takes 3 steps of 10, the last exactly on the point; no movement gives 0
    // steps and no call.
    const float steps = std::ceil(way.length() / kMaxStep);
    for (float left = steps - 1; left >= 0; --left)
        _pTouched->touch(TouchPhase::kMoved, point - way * left / steps);
}

void Finger::lift(Vec2 point) {
    moveTo(point);
    end(TouchPhase::kEnded);
}

void Finger::cancel() {
    end(TouchPhase::kCancelled);
}

void Finger::end(TouchPhase phase) {
    if (_pTouched) std::exchange(_pTouched, nullptr)->touch(phase, _point);
}

}  // namespace host
