/*
 * Moves an inner node along one axis. `step` follows a glide if there is one, else the drag, else
 * it coasts, and each way ends in `setOffset`. Touches begin and end the drag, during which `step`
 * measures the speed that `release` receives. Offsets run from 0 to `maxOffset`, though a drag or
 * a coast may pass either end for a while. A touch or a timed glide turns stepping on, and `coast`
 * turns it off at rest.
 */
#include "engine/Scroller.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// A finger that moves less is tapping.
constexpr float kSlop = 6;
/// The share of the finger's way that the content follows beyond an end.
constexpr float kResistance = 0.35f;
constexpr float kFastest = 6000;
constexpr float kSlowest = 8;
/// A touch on content that coasts faster only stops it.
constexpr float kTooFastToTap = 150;
// Rates of exponential decay, a second.
constexpr float kVelocityMemory = 25;
constexpr float kFriction = 2.6f;
constexpr float kFrictionBeyondEnd = 28;
constexpr float kSpring = 11;

}  // namespace

Scroller::Scroller(Axis axis) : _kAxis(axis), _pInner(add<Node>()) {
    _pInner->setAnchorPoint({});
    setClipping(true);
    setTouchEnabled(true);
}

void Scroller::setInnerContainerSize(Size size) {
    // Kept as asked, before it is raised to the window, so that `setContentSize` can fit it to a
    // new window.
    _wantedSize = size;
    const Size window = getContentSize();
    _pInner->setContentSize({std::max(size.width, window.width), std::max(size.height, window.height)});
    setOffset(std::clamp(_fOffset, 0.f, maxOffset()));
    if (_glide) _glide->to = std::min(_glide->to, maxOffset());
}

void Scroller::setContentSize(Size size) {
    Widget::setContentSize(size);
    setInnerContainerSize(_wantedSize);
}

float Scroller::maxOffset() const {
    const Size inner = getInnerContainerSize();
    const Size window = getContentSize();
    return std::max(0.f,
                    _kAxis == Axis::kVertical ? inner.height - window.height : inner.width - window.width);
}

float Scroller::overshoot() const {
    return _fOffset - std::clamp(_fOffset, 0.f, maxOffset());
}

void Scroller::setOffset(float offset) {
    _fOffset = offset;
    // The inner node hangs by its lower left: in a window of 300 with 1000 inside, offset 0 puts
    // it at -700, so that the tops meet.
    _pInner->setPosition(_kAxis == Axis::kVertical ? Vec2{0, offset - maxOffset()} : Vec2{-offset, 0});
}

void Scroller::glideTo(float offset, float seconds) {
    offset = std::clamp(offset, 0.f, maxOffset());
    _fVelocity = 0;
    _glide.reset();
    if (seconds <= 0) return setOffset(offset);
    _glide = Glide{_fOffset, offset, seconds};
    setStepping(true);
}

float Scroller::alongAxis(Vec2 point) const {
    const Vec2 own = convertToNodeSpace(point);
    // Signed so that the offset grows as the finger moves up or left. It is measured in the
    // window's space, which the content's own motion does not disturb.
    return _kAxis == Axis::kVertical ? own.y : -own.x;
}

bool Scroller::onTouchBegin(Vec2 point) {
    if (!Widget::onTouchBegin(point)) return false;
    _drag = Drag{alongAxis(point), _fOffset};
    _glide.reset();
    _fVelocity = 0;
    setStepping(true);
    return true;
}

void Scroller::onTouchMoved(Vec2 point) {
    Widget::onTouchMoved(point);
    const float way = alongAxis(point) - _drag->finger;
    _drag->moving |= std::abs(way) > kSlop;
    if (!_drag->moving || maxOffset() <= 0) return;
    _drag->finger += way;
    // Undoes the resistance before adding the finger's way. With an end at 100 and the offset at
    // 107, the 7 counts as 20; 10 more make 130, which is shown as 110.5.
    const float unresisted = _fOffset - overshoot() + overshoot() / kResistance + way;
    const float within = std::clamp(unresisted, 0.f, maxOffset());
    setOffset(within + (unresisted - within) * kResistance);
}

void Scroller::onTouchEnded(Vec2 point) {
    endDrag();
    Widget::onTouchEnded(point);
}

void Scroller::onTouchCancelled() {
    // Cleared before `endDrag`, so that a cancelled touch does not fling the content.
    _fVelocity = 0;
    endDrag();
    Widget::onTouchCancelled();
}

void Scroller::endDrag() {
    _drag.reset();
    // A control inside has had this touch first, and may have sent the content somewhere.
    if (!_glide) release(std::clamp(std::exchange(_fVelocity, 0), -kFastest, kFastest));
}

void Scroller::step(float dt) {
    if (dt <= 0) return;
    if (_glide) {
        _glide->elapsed += dt;
        setOffset(
            std::lerp(_glide->from, _glide->to, ease(Ease::kCubicOut, _glide->elapsed / _glide->seconds)));
        if (_glide->elapsed >= _glide->seconds) _glide.reset();
    } else if (_drag) {
        const float latest = (_fOffset - std::exchange(_drag->lastOffset, _fOffset)) / dt;
        // A running average that favours recent frames: at 0.02 seconds the old value keeps about
        // 61%. A finger held still lets it fade, so letting go then does not fling.
        _fVelocity = std::lerp(latest, _fVelocity, std::exp(-kVelocityMemory * dt));
    } else {
        coast(dt);
    }
    _pInner->setChildrenTouchable(std::abs(_fVelocity) < kTooFastToTap);
}

void Scroller::coast(float dt) {
    const float friction = overshoot() == 0 ? kFriction : kFrictionBeyondEnd;
    const float kept = std::exp(-friction * dt);
    // The exact distance under decaying speed, whatever the frame rate. Undisturbed, 1000 a second
    // coasts about 385 in all.
    setOffset(_fOffset + _fVelocity * (1 - kept) / friction);
    _fVelocity *= kept;
    setOffset(_fOffset - overshoot() * (1 - std::exp(-kSpring * dt)));
    // Rests only when both the speed and the spring's pull are small, which leaves at most about
    // 0.7 beyond an end; `glideTo` then clamps that away.
    if (std::abs(_fVelocity) > kSlowest || std::abs(overshoot()) * kSpring > kSlowest) return;
    glideTo(_fOffset, 0);
    setStepping(false);
}

}  // namespace engine
