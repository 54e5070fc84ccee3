/*
 * Shows the present when asked and opens its reward dialog on a click, with the group's visibility
 * as the only state.
 */
#include "hud/GiftBox.h"

#include "player/SaveManager.h"
#include "screen/UIManager.h"

namespace glyphora {

GiftBox::GiftBox(ControlsView& view, ControlGate& gate) : _view(view) {
    gate.guard(*_view._pButtonGiftBox, [this] { onButtonGiftBoxClicked(); });
}

void GiftBox::onButtonGiftBoxClicked() {
    uiManager().showDialogByName(screens::StuckRewardLayer);
    _view._pNodeLeft1->setVisible(false);
}

void GiftBox::show() {
    // A present that is already waiting is left alone, so its animation does not start over.
    if (_view._pNodeLeft1->isVisible()) return;
    if (saveManager()._luckyBoxTimes >= valueByPlatform(tableConstant().LANG_DEATH_HELP_MAX_TIMES_PER_DAY))
        return;
    _view._pNodeLeft1->setVisible(true);
    _view.play("gift");
}

}  // namespace glyphora
