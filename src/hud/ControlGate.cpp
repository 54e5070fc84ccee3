/*
 * Puts a check between a touch and a button's action. The listener set by `guard` asks `isOpen` on
 * every touch event, so the answer follows the state of the level at that moment and not when the
 * button was set up.
 */
#include "hud/ControlGate.h"

#include "engine/Widget.h"
#include "level/GamingManager.h"
#include "screen/UIManager.h"

namespace glyphora {

bool ControlGate::isInPlay() const {
    const GamingManager& gaming = gamingManager();
    return gaming._pDesktopUILayer.get() == &_controls && gaming._pDesktopLayer;
}

bool ControlGate::isOpen(UnderMask underMask) const {
    // Has to come first, since the lines below dereference the layer that it tests.
    if (!isInPlay()) return false;
    const GamingManager& gaming = gamingManager();
    if (gaming.getAnswerNode()->isAllWordsShown() || gaming.isOutOfLives()) return false;
    if (uiManager().getShowingDialogRef() != 0 || *_nShowFlyEffectAniRef > 0) return false;
    if (gaming._pDesktopLayer->isDictionaryShowing()) return false;
    return underMask == UnderMask::kOpen || !_controls.isSuperHintMaskShowed();
}

std::function<void()> ControlGate::hold() {
    ++*_nShowFlyEffectAniRef;
    // The function shares ownership of the count. Holds add up, so after two the gate opens only
    // when both functions have run, and each must be called exactly once.
    return [holds = _nShowFlyEffectAniRef] { --*holds; };
}

void ControlGate::guard(engine::Widget& button, std::function<void()> action, UnderMask underMask) {
    button.addTouchEventListener([this, action = std::move(action), underMask](engine::TouchEvent event) {
        _controls.resetIdleCounters();
        if (!isOpen(underMask)) return;
        // Every touch event let through interrupts the guide, but only the end of a touch runs the
        // action.
        gamingManager()._pDesktopLayer->interruptGuide();
        if (event == engine::TouchEvent::kEnded) action();
    });
}

}  // namespace glyphora
