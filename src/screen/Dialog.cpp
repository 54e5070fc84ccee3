/*
 * Grows a dialog in and shrinks it out, while a black layer behind it fades on its own. Opening
 * starts in `initCsbInterface` and ends in `showOver`; closing runs from `closeSelf` through
 * `showEndAni` to `closeOver`, which removes the dialog unless overridden.
 */
#include "screen/Dialog.h"

#include <utility>

#include "core/AudioManager.h"
#include "engine/ColorLayer.h"
#include "engine/Widget.h"
#include "player/ScreenFit.h"

namespace glyphora {
namespace {

constexpr float kDimOpacity = 170;
constexpr float kDimSeconds = 1;
constexpr float kUndimSeconds = 0.45f;
constexpr float kScaleSeconds = 0.4f;

}  // namespace

void Dialog::initCsbInterface() {
    setPosition(VisibleRect::center());
    _pColorLayer = addChild(std::make_unique<engine::ColorLayer>(Color{0, 0, 0, 0}), -1);
    showStartAni();
}

void Dialog::dimBackground() {
    _pColorLayer->stopAllActions();
    _pColorLayer->setOpacity(0);
    _pColorLayer->runAction(act::fadeTo(kDimSeconds, kDimOpacity, Ease::kSineInOut));
}

float Dialog::getOpenScale() const {
    return getAdaptationScale();
}

void Dialog::showStartAni() {
    dimBackground();
    setScale(0);
    runAction(act::sequence(
        {act::scaleTo(kScaleSeconds, getOpenScale(), Ease::kBackOut), act::call([this] { showOver(); })}));
}

void Dialog::closeSelf() {
    if (_bClosing) return;
    // A cached dialog will be shown again, so it is neither marked as closing nor cut off from
    // touches.
    if (!_bIsCache) {
        _bClosing = true;
        setChildrenTouchable(false);
    }
    showEndAni();
}

void Dialog::showEndAni() {
    // Ends an opening that is still under way, which would otherwise work against the shrinking
    // and call `showOver` on a dialog that is leaving.
    stopAllActions();
    runAction(
        act::sequence({act::scaleTo(kScaleSeconds, 0, Ease::kBackIn), act::call([this] { closeOver(); })}));
    undimBackground();
}

void Dialog::undimBackground(std::function<void()> faded) {
    _pColorLayer->stopAllActions();
    _pColorLayer->runAction(
        act::sequence({act::fadeOut(kUndimSeconds, Ease::kSineInOut), act::call(std::move(faded))}));
}

void Dialog::closeWithSound() {
    closeSelf();
    playEffect(strSoundCloseWindows);
}

void Dialog::closeOnClick(engine::Widget& control) {
    control.onClick([this] { closeWithSound(); });
}

}  // namespace glyphora
