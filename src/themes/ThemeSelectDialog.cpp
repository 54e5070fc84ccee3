/*
 * Builds the scrolling list of themes and carries out what its rows ask through ThemePicker. The
 * theme rows are made once in initView(), while the background rows of the unfolded theme are
 * discarded and rebuilt by refreshItemView() whenever the folding changes. A choice ends in
 * changeTheme(), which saves the background at once and sets the theme when the curtain has
 * closed. A picture of the player's own joins that path after update() has fetched and stored it.
 */
#include "themes/ThemeSelectDialog.h"

#include <algorithm>
#include <utility>

#include "core/Helpers.h"
#include "data/Tables.h"
#include "level/GamingManager.h"
#include "online/EventLog.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/GameCareerManager.h"
#include "player/SaveManager.h"
#include "screen/Curtain.h"
#include "screen/UIManager.h"
#include "themes/OwnPicture.h"
#include "themes/ThemeSelectSubItemNode.h"

namespace glyphora {
namespace {

constexpr float _nThemeButtonTouchIntervalMax = 0.6f;
constexpr float kRowGap = 20;
constexpr float kScrollSeconds = 0.5f;
constexpr int kThemeRowZ = 100;
constexpr int kMarkerZ = 999;

/// By priority. The earlier sortings only decide between equal priorities.
std::vector<const ThemeInfo*> themesInListOrder() {
    std::vector<const ThemeInfo*> themes;
    for (const ThemeInfo& theme : tables().TableThemesInfo) themes.push_back(&theme);
    selectSortByKeyName(themes, &ThemeInfo::UnlockLevel);
    const std::vector<int> obtained = saveManager().getThemesIDsGot();
    for (auto theme = themes.begin(); theme != themes.end(); ++theme) {
        // Moves an obtained theme to the front and shifts the ones before it down by one. Obtained
        // themes therefore end up in reverse: from A, B, C with B and C obtained, the list becomes
        // B, A, C and then C, B, A.
        if (contains(obtained, (*theme)->ID)) std::rotate(themes.begin(), theme, theme + 1);
    }
    selectSortByKeyName(themes, &ThemeInfo::Priority);
    return themes;
}

// Works from the ID alone, since it removes the dialog that asked for it. The settings dialog
// beneath is the one that belongs to the current mode.
void applyBehindCurtain(int themeID) {
    gamingManager().setCurThemeID(themeID);
    uiManager().removeDialogByName(gamingManager().isChallenge() ? screens::SettingDialog3
                                                                 : screens::SettingDialog2);
    openCurtain();
    uiManager().removeDialogByName(screens::ThemeSelectDialog);
}

}  // namespace

void ThemeSelectDialog::initView() {
    engine::Node& list = view().ScrollView_theme->contentHolder();
    for (const ThemeInfo* theme : themesInListOrder()) {
        // Positions start at 1, because 0 in _nLastUnfoldIndex stands for no unfolded theme.
        const int index = static_cast<int>(_tThemeItems.size()) + 1;
        _tThemeItems.emplace_back(list.addChild(
            create<ThemeSelectItemNode>(static_cast<ThemePicker&>(*this), *theme, index), kThemeRowZ));
        if (theme->ID == saveManager()._nCurThemeID && theme->SettingBackgroudNumbers > 1)
            _nLastUnfoldIndex = index;
    }
    _pSpriteSelected = list.addChild(engine::View::load("ThemeSelectedItemNodeView"), kMarkerZ);
    refreshItemView();
}

void ThemeSelectDialog::initContrl() {
    view().Button_close->onClick([this] {
        for (const auto& row : _tThemeItems) row->cancelDownload();
        closeWithSound();
    });
    playEffect(strSoundOpenWindow);
}

void ThemeSelectDialog::refreshItemView() {
    // The exchange empties the member first, so that it holds just the new background rows
    // afterwards.
    for (const auto& row : std::exchange(_tThemeSubItems, {})) row->removeFromParent();
    std::vector<Handle<ThemeRow>> rows;
    for (const auto& row : _tThemeItems) {
        const bool unfolded = row->getIndex() == _nLastUnfoldIndex;
        rows.push_back(row);
        row->showUnfolded(unfolded);
        if (unfolded) addBackgroundRows(row->getTheme(), rows);
    }
    // This sets the positions that the marker and the scrolling below read, so it has to come
    // first. If no theme is unfolded, no index matches and the list is not scrolled.
    refreshScrollContentSize(rows);

    for (const auto& row : _tThemeItems) {
        if (row->getTheme().ID == saveManager()._nCurThemeID)
            _pSpriteSelected->setPosition(row->getPosition());
        if (row->getIndex() == _nLastUnfoldIndex) scrollTo(*row, row->getIndex() - 1);
    }
}

void ThemeSelectDialog::addBackgroundRows(const ThemeInfo& theme, std::vector<Handle<ThemeRow>>& rows) {
    // One pass more than there are backgrounds: a theme with 3 gets rows for 1, 2, 3 and then 0,
    // the row for the player's own picture. The falling z order puts earlier rows above later
    // ones.
    for (int i = 1; i <= theme.SettingBackgroudNumbers + 1; ++i) {
        const int background = i <= theme.SettingBackgroudNumbers ? i : 0;
        auto row = create<ThemeSelectSubItemNode>(static_cast<ThemePicker&>(*this), theme, background);
        _tThemeSubItems.emplace_back(
            view().ScrollView_theme->contentHolder().addChild(std::move(row), kThemeRowZ - i));
        rows.push_back(_tThemeSubItems.back());
    }
}

void ThemeSelectDialog::refreshScrollContentSize(const std::vector<Handle<ThemeRow>>& rows) {
    engine::ScrollView& list = *view().ScrollView_theme;
    const float width = list.getContentSize().width;
    float height = 0;
    // Goes from the last row to the first, as y grows upwards and a row's position is its top
    // edge. Two rows of height 100 with a gap of 20 land at 120 and 240, in a container 260 high.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const Size size = (*row)->getContentSize();
        height += size.height + kRowGap;
        (*row)->setPosition({(width - size.width) / 2, height});
    }
    list.setInnerContainerSize({width, height + kRowGap});
}

void ThemeSelectDialog::scrollTo(const ThemeRow& row, int rowsAbove) {
    engine::ScrollView& list = *view().ScrollView_theme;
    // Aims half a row lower for each theme above. In a container 1000 high, a row at y 800 with
    // height 100 and 2 themes above gives 800 - 100 = 700, and so 30 percent from the top.
    const float aim = row.getPosition().y - rowsAbove * row.getContentSize().height / 2;
    list.scrollToPercentVertical(100 - aim / list.getInnerContainerSize().height * 100, kScrollSeconds);
}

void ThemeSelectDialog::showSubItemByIndex(int index) {
    _nLastUnfoldIndex = _nLastUnfoldIndex == index ? 0 : index;
    refreshItemView();
}

bool ThemeSelectDialog::takesThemeTaps() const {
    return _nThemeButtonTouchInterval >= _nThemeButtonTouchIntervalMax;
}

void ThemeSelectDialog::changeTheme(int themeID, int background) {
    // Ends the wait for a picture, so that update() does not take one after a choice has been
    // made.
    _waitImageData.reset();
    saveManager().saveCurrentThemeSubId(background);
    gameCareerManager().firstChangeTheme();
    closeCurtain([themeID] { applyBehindCurtain(themeID); });
    eventLog().postSelectTheme(themeID);
}

void ThemeSelectDialog::pickOwnPicture(int themeID) {
    cst::helpFunc().showImagePicker();
    _waitImageData = themeID;
}

void ThemeSelectDialog::update(float dt) {
    Dialog::update(dt);
    _nThemeButtonTouchInterval += dt;
    if (_waitImageData && !isClosing()) takePickedPicture();
}

void ThemeSelectDialog::takePickedPicture() {
    const std::string picture = cst::helpFunc().getPickedImage();
    // An empty text means that no picture has arrived yet, and the next update asks again. The
    // theme's ID is passed by value, so the reset inside changeTheme() does not affect it.
    if (!picture.empty() && saveOwnPicture(picture)) changeTheme(*_waitImageData, 0);
}

}  // namespace glyphora
