/*
 * Draws one level row according to the state it was built with, and starts that level when its
 * unlocked face is tapped. The tap passes the row's data to `playLevel`, which does the actual
 * move to the game from the curtain's callback.
 */
#include "menus/SelectDialogSectionItemNode.h"

#include "online/Advertising.h"
#include "player/Lang.h"
#include "player/Library.h"
#include "player/SaveManager.h"
#include "screen/Curtain.h"
#include "screen/SceneManager.h"
#include "screen/UIManager.h"

namespace glyphora {
namespace {

void playLevel(const SectionInfo& level) {
    showInterADS(kType::kADSPosition::selectLevel);
    // The ids are captured by value, so the callback needs neither the row nor this node by the
    // time it runs.
    closeCurtain([ids = ChapterSectionIDs{kType::kMode::kNormal, level.ChapterID, level.ID}] {
        uiManager().removeDialogByName(screens::SettingDialog2);
        // Hidden mode is left before the session is entered, and saved only if it was on.
        if (saveManager()._nHiddenMode) saveManager().saveHiddenMode(false);
        sceneManager().gotoSession(kType::kSession::kGaming, ids);
    });
}

}  // namespace

SelectDialogSectionItemNode::SelectDialogSectionItemNode(int id, State state)
    : WithView("SelectDialogSectionItemNode"), _pInfo(normalLevel(id)), _strState(state) {
    _strPicName.clear();
}

void SelectDialogSectionItemNode::initView() {
    view().showFace(_strState != State::kLock,
                    lang("LANG_NORMAL_SECTION_TITLE") + " " + std::to_string(_pInfo.Name));
    view().Sprite_finish->setVisible(_strState == State::kFinish);
    view().Button_retry->setVisible(_strState == State::kFinish);
    view().Button_play->setVisible(_strState == State::kWait);
    if (_strState == State::kWait) view().Button_bg_unlock->setSpriteFrame("CommonRes1/card_gold.png");
    view().play("in");
}

void SelectDialogSectionItemNode::initContrl() {
    // No check of the state is needed here, since `showFace` hides this button on a locked level.
    view().onTap([this] { playLevel(_pInfo); });
}

}  // namespace glyphora
