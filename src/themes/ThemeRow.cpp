/*
 * Gives the picker's rows their size, their upper left anchor and the button for the reward video.
 * That button's visibility doubles as the lock state: while it shows, choosing the background
 * offers the video instead.
 */
#include "themes/ThemeRow.h"

#include "player/Lang.h"
#include "player/SaveManager.h"
#include "screen/UIManager.h"

namespace glyphora {

void ThemeRow::initCsbInterface() {
    const Handle<engine::Node> extent = view().child("bg01");
    setContentSize(extent->getContentSize());
    setAnchorPoint({0, 1});
    view()._pNode->setPosition(getContentSize().middle());

    _pButtonVideo = view().child("Button_bofang");
    _pButtonVideo->setVisible(saveManager().isBackgroundLocked(_theme, _nSubIndex));
    _pButtonVideo->onClick([this] { showAdUnlock(); });
}

void ThemeRow::chooseBackground() {
    isVideoLocked() ? showAdUnlock() : _picker.changeTheme(_theme.ID, _nSubIndex);
}

void ThemeRow::showAdUnlock() {
    // The lambda holds IDs and a handle, not `this`, because the row may be removed before the
    // video is over. The handle is tested for the same reason.
    const auto unlock = [themeID = _theme.ID, background = _nSubIndex, button = _pButtonVideo] {
        saveManager().saveAdUnlockInfo(themeID, background);
        if (button) button->setVisible(false);
    };
    uiManager().showDialogByName(
        screens::AlertDialog,
        {.content = lang("LANG_WATCH_A_VIDEO_UNLOCK_THEME"), .okCallBack = unlock, .reward = true});
}

}  // namespace glyphora
