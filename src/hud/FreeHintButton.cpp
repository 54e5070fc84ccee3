/*
 * Shows the free-hint button from a certain section on, opens the video offer or the used-up
 * notice on a click, and hides the button when the level's videos are spent.
 */
#include "hud/FreeHintButton.h"

#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/Library.h"
#include "player/SaveManager.h"
#include "screen/UIManager.h"

namespace glyphora {
namespace {

void onButtonFreeHintClicked() {
    cst::helpFunc().trackEventCust("clickFreeHint", "click", "freehint", "1");
    if (saveManager().isFreeHintsUseUp()) {
        uiManager().showDialogByName(screens::FreeHintUseUpDialog);
    } else {
        uiManager().showDialogByName(
            screens::StimulateVedioNoteDialog,
            {.type = StimulateVedioNoteDialogArgs::Type::kFreehintsVedio, .byClick = true});
    }
}

}  // namespace

FreeHintButton::FreeHintButton(ControlsView& view, ControlGate& gate) : _pButton(view._pButtonFreeHint) {
    _pButton->setVisible(saveManager()._nSectionID >=
                         forLibrary(tableConstant().CONST_FREE_HINT_ACTIVED_SECTION_ID));
    gate.guard(*_pButton, onButtonFreeHintClicked);
}

void FreeHintButton::addFreehintVedioOverCount() {
    // Counts the present video before comparing: with a limit of 3, the third call hides the
    // button. The count starts at 0 with each new object.
    if (++_nCurFreehintVedioOverCount >= tableConstant().CONST_FREE_HINT_CLICK_VALID_COUNT) {
        _pButton->setVisible(false);
    }
}

}  // namespace glyphora
