/*
 * Turns raw touches into presses and clicks. A touch that begins within reach is claimed, and each
 * later position is checked against the same area and the drag distance. That check decides both
 * the pressed look and whether the end counts as a click or a cancellation.
 */
#include "engine/Widget.h"

#include "engine/Attributes.h"

namespace engine {

void Widget::addTouchEventListener(std::function<void(TouchEvent)> listener) {
    _funcListener = std::move(listener);
    setTouchEnabled(true);
}

void Widget::onClick(std::function<void()> handler) {
    addTouchEventListener([handler = std::move(handler)](TouchEvent event) {
        if (event == TouchEvent::kEnded) handler();
    });
}

void Widget::yieldToDrags(float dragDistance) {
    _fDragDistance = dragDistance;
    setSwallowTouches(false);
}

void Widget::configure(Attributes& attributes) {
    Sprite::configure(attributes);
    if (auto touch = attributes.flag("touch")) setTouchEnabled(*touch);
    if (auto margin = attributes.number("margin")) _fTouchMargin = *margin;
}

bool Widget::isHit(Vec2 point) const {
    const Size size = getContentSize();
    // The margin is added on each side: a width of 100 with a margin of 10 reaches over 120, still
    // centred.
    const Size reach{size.width + 2 * _fTouchMargin, size.height + 2 * _fTouchMargin};
    return _bEnabled && isReachable() &&
           Rect::around(size.middle(), reach).contains(convertToNodeSpace(point));
}

bool Widget::isStillPressed(Vec2 point) {
    // Stays set until the next touch begins, so a finger that strays too far and returns is still
    // no click. Without a drag distance it never becomes true.
    _bDragged |= _fDragDistance && (point - _posTouchBegin).length() > *_fDragDistance;
    return !_bDragged && isHit(point);
}

bool Widget::onTouchBegin(Vec2 point) {
    if (!isHit(point)) return false;
    _posTouchBegin = point;
    _bDragged = false;
    showPressed(true);
    notify(TouchEvent::kBegan);
    return true;
}

void Widget::onTouchMoved(Vec2 point) {
    showPressed(isStillPressed(point));
    notify(TouchEvent::kMoved);
}

void Widget::onTouchEnded(Vec2 point) {
    showPressed(false);
    // Checks again at the final point, so a widget disabled during the press reports a
    // cancellation.
    notify(isStillPressed(point) ? TouchEvent::kEnded : TouchEvent::kCanceled);
}

void Widget::onTouchCancelled() {
    showPressed(false);
    notify(TouchEvent::kCanceled);
}

void Widget::notify(TouchEvent event) {
    // A copy, since the listener may replace itself.
    if (const auto listener = _funcListener) listener(event);
}

}  // namespace engine
