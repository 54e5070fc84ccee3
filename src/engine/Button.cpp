/*
 * Gives a widget a title, a disabled look and a springy press. showPressed only notes the finger's
 * state and switches stepping on; step then moves the press level towards that state, zooms the
 * drawing and switches itself off once it arrives. Enabling and disabling swap the frame and the
 * title's outline with the ones kept aside.
 */
#include "engine/Button.h"

#include <algorithm>

#include "engine/Attributes.h"
#include "engine/Renderer.h"

namespace engine {
namespace {

constexpr float kPressSeconds = 0.06f;
constexpr Color kDimmed{185, 185, 185};

}  // namespace

Button::Button() : _pTitle(add<Text>("", "button", 36)) {
    setTouchEnabled(true);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed) {
    setSpriteFrame(normal);
    setPressedFrame(pressed);
}

void Button::setEnabled(bool enabled) {
    // The lines below swap values, so a repeated call with the same state would undo the swap.
    if (enabled == isEnabled()) return;
    Widget::setEnabled(enabled);
    if (_otherOutline) _otherOutline = _pTitle->exchangeOutlineColor(*_otherOutline);
    if (_strDisabledFrame.empty()) return;
    if (enabled) return setSpriteFrame(_enabledFrame);
    // Saved at the moment of disabling, so enabling brings back whichever frame was shown last.
    _enabledFrame = getSpriteFrame();
    setSpriteFrame(_strDisabledFrame);
}

void Button::setContentSize(Size size) {
    Widget::setContentSize(size);
    placeTitle();
}

void Button::configure(Attributes& attributes) {
    Widget::configure(attributes);
    _pTitle->configureText(attributes);
    if (auto frame = attributes.text("disabled-frame")) _strDisabledFrame = *frame;
    _otherOutline = attributes.color("disabled-outline");
    if (auto frame = attributes.text("pressed-frame")) setPressedFrame(*frame);
    if (auto zoom = attributes.number("zoom")) setZoomScale(*zoom);
    if (auto offset = attributes.point("title-at")) _titleOffset = *offset;
    if (auto padding = attributes.number("title-padding")) _fTitlePadding = *padding;
    placeTitle();
}

// Depends on size, offset and padding, so it has to run after any of them changes. A width of 200
// with a padding of 15 leaves 170 for a line.
void Button::placeTitle() {
    _pTitle->setPosition(getContentSize().middle() + _titleOffset);
    _pTitle->setMaxLineWidth(getContentSize().width - 2 * _fTitlePadding);
}

void Button::showPressed(bool pressed) {
    _bPressed = pressed;
    setStepping(true);
}

void Button::step(float dt) {
    // A dt of 0.03 moves the level by half. A release midway turns back from the level reached,
    // without a jump.
    _fPress = std::clamp(_fPress + (_bPressed ? dt : -dt) / kPressSeconds, 0.f, 1.f);
    // With a zoom of -0.1, a full press draws at 0.9 of the size.
    setDrawZoom(1 + _fZoomScale * ease(Ease::kSineOut, _fPress));
    setStepping(_fPress > 0 && _fPress < 1);
}

void Button::draw(Renderer& renderer, const DrawState& state) {
    // The pressed frame replaces the whole of Widget::draw. Without one, the usual frame stays and
    // only the zoom shows the press.
    if (_bPressed && _pressedFrame.texture)
        return drawFrame(renderer, state, _pressedFrame, getContentRect());
    const bool dimmed = !isEnabled() && _strDisabledFrame.empty();
    Widget::draw(renderer, dimmed ? state.tinted(kDimmed) : state);
}

}  // namespace engine
