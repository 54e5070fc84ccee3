/*
 * Writes the level's title and runs the menu button with its red dot. The constructor sets the
 * title, puts the click handler behind the gate and adds the dot if the save asks for one. The
 * dot's handle then steers the rest: refreshTheme() moves the dot to the current theme's place,
 * and the first click removes it and clears the saved state.
 */
#include "hud/MenuButton.h"

#include <fmt/core.h>

#include "hud/ControlsTheme.h"
#include "level/GamingManager.h"
#include "player/Lang.h"
#include "player/SaveManager.h"
#include "screen/UIManager.h"

namespace glyphora {
namespace {

std::string levelTitle() {
    const SectionInfo& level = *gamingManager()._pSectionInfo;
    if (gamingManager().isChallenge()) {
        // The chapter's number serves as the difficulty, shown against the number of the highest
        // one named here, `level5`. Challenges are tested first, so a hidden mode still set in the
        // save cannot change their title.
        return fmt::format("{} {}/{}", lang("LANG_NORMAL_SECTION_TITLE"), level.ChapterID,
                           static_cast<int>(kType::kChallengeDifficulty::level5));
    }
    if (saveManager()._nHiddenMode) return lang("LANG_HIDDEN_LEVEL_SECTION_TITLE");
    return fmt::format("{} {}", lang("LANG_NORMAL_SECTION_TITLE"), level.Name);
}

}  // namespace

MenuButton::MenuButton(ControlsView& view, ControlGate& gate) : _pButton(view._pButtonMenu) {
    view._pTextTitle->setString(levelTitle());
    gate.guard(*_pButton, [this] { onButtonMenuClicked(); });
    if (saveManager().getMenuButtonRedPointState()) showRedPoint();
}

void MenuButton::showRedPoint() {
    _pSpriteRedPoint = _pButton->add<engine::Sprite>("CommonRes1/hongdian.png");
    _pSpriteRedPoint->setName("RedPoint");
    // A new dot has no place yet; the theme's layout gives it one.
    refreshTheme();
}

void MenuButton::refreshTheme() {
    if (_pSpriteRedPoint) place(*_pSpriteRedPoint, themeLayout().redPoint);
}

void MenuButton::onButtonMenuClicked() {
    uiManager().showDialogByName(gamingManager().isChallenge() ? screens::SettingDialog3
                                                               : screens::SettingDialog2);
    // Without a dot there is nothing to save. Otherwise the state is cleared for good, and the
    // button built for the next level starts without a dot.
    if (!_pSpriteRedPoint) return;
    _pSpriteRedPoint->removeFromParent();
    saveManager().saveMenuButtonRedPointState(false);
}

}  // namespace glyphora
