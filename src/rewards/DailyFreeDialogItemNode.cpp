/*
 * Fills one row from the data it was given and hands its button the row's action.
 */
#include "rewards/DailyFreeDialogItemNode.h"

namespace glyphora {

void DailyFreeDialogItemNode::initView() {
    view().icon->setSpriteFrame("DailyFreeDialogViewRes1/" + _pItemData.image + ".png");
    view().Text_1->setString(_pItemData.title);
    view().Text_2->setString(_pItemData.desc);
}

void DailyFreeDialogItemNode::initContrl() {
    view().Button_go->onClick(_pItemData.onGo);
    // The row sits in a scrolling list, so a drag begun on the button has to reach the list.
    view().Button_go->yieldToDrags(_fTouchMoveDisMax);
}

}  // namespace glyphora
