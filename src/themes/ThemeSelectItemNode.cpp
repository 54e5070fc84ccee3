/*
 * Shows one theme as a row of the picker, fetches its package when that is absent, and decides
 * what a tap means. The visible state of the download button, the badge and the video button is
 * what the tap handler goes by. Whether a download is running is read from _pAssetsManager, and
 * showPackageState() derives the controls from it, so it is called after a download starts or
 * ends.
 */
#include "themes/ThemeSelectItemNode.h"

#include <fmt/core.h>

#include "common/ListRow.h"
#include "core/BuildSettings.h"
#include "core/Helpers.h"
#include "core/Log.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/Library.h"
#include "player/SaveManager.h"
#include "screen/ThemeText.h"

namespace glyphora {
namespace {

bool hasSeveralBackgrounds(const ThemeInfo& theme) {
    return theme.SettingBackgroudNumbers > 1;
}

}  // namespace

// A theme with several backgrounds passes 0, as its unfolded rows stand for them; otherwise the
// row itself stands for background 1.
ThemeSelectItemNode::ThemeSelectItemNode(ThemePicker& picker, const ThemeInfo& theme, int index)
    : ThemeRow("ThemeSelectItemNode", picker, theme, hasSeveralBackgrounds(theme) ? 0 : 1), _nIndex(index) {}

void ThemeSelectItemNode::initView() {
    _pButtonTheme = view().child("Button_theme_2");
    _pButtonDownload = view().child("Button_download");
    _pImageLoading = view().child("Image_loading");
    _pLoadingBar = view().child("LoadingBar_1");
    _pBadge = view().child("Theme_jiaobiao02");
    _pCheckBox = view().child("CheckBox_01");

    const ThemeInfo& theme = getTheme();
    const bool unlocked = contains(saveManager()._tUnlockedThemeIDs, theme.ID);
    const Handle<engine::Node> lock = view().child("Sprite_lock");
    lock->setVisible(!unlocked);
    // The badge marks a theme that must be obtained in some way and has not been yet. While it
    // shows, onThemeTapped() ignores taps once the package is present.
    _pBadge->setVisible(theme.GetWayInfo.way != 0 && !contains(saveManager().getThemesIDsGot(), theme.ID));
    _pCheckBox->setVisible(hasSeveralBackgrounds(theme));
    _pButtonDownload->onClick([this] { updateFromUrl(); });
    showPackageState();

    _pButtonTheme->yieldToDrags(_fTouchMoveDisMax);
    _pButtonTheme->setSpriteFrame(unlocked ? theme.ButtonNormalRes : theme.ButtonDisableRes);
    // A locked theme keeps its disabled picture and gets neither a title nor a tap handler.
    if (!unlocked) return;
    _pButtonTheme->setPressedFrame(theme.ButtonPressRes);
    _pButtonTheme->setTitleText(forLibrary(theme.Name));
    applyTextStyle(_pButtonTheme->getTitleLabel(), theme.SelectItemFontInfo);
    onRowTap(*_pButtonTheme, [this] { onThemeTapped(); });
}

void ThemeSelectItemNode::showUnfolded(bool unfolded) {
    _pCheckBox->setEnabled(unfolded);
    _pCheckBox->setSelected(unfolded);
}

// The first condition that holds decides, so the order matters: an absent package is fetched
// before the badge or a video lock is considered. Past the opening delay, a theme with several
// backgrounds folds or unfolds, and a single one is chosen unless its theme is already in force.
void ThemeSelectItemNode::onThemeTapped() {
    const ThemeInfo& theme = getTheme();
    if (_pButtonDownload->isVisible()) return updateFromUrl();
    if (_pBadge->isVisible()) return;
    if (isVideoLocked()) return chooseBackground();
    if (!picker().takesThemeTaps()) return;
    if (hasSeveralBackgrounds(theme)) return picker().showSubItemByIndex(_nIndex);
    if (theme.ID != saveManager()._nCurThemeID) chooseBackground();
}

void ThemeSelectItemNode::updateFromUrl() {
    // Success and failure share these steps, because showPackageState() checks for the package
    // itself: if it is still absent, the download button returns. The transfer is dropped first,
    // since that method reads _pAssetsManager.
    const auto end = [this](const char* line) {
        cclog(line);
        cancelDownload();
        showPackageState();
    };
    _pLoadingBar->setPercent(0);
    _pAssetsManager = platform::services().downloader.download({
        .url =
            fmt::format("{}/Vantrel/ios/theme/theme{}.zip", buildSettings().themePackageUrl, getTheme().ID),
        .folder = cst::helpFunc().createDownloadDir(),
        .onProgress = [this](int percent) { _pLoadingBar->setPercent(static_cast<float>(percent)); },
        .onSuccess = [end] { end("Download+++++++++ success"); },
        .onError = [end](platform::DownloadError) { end("Download+++++++++ onNetworkError"); },
    });
    showPackageState();
}

void ThemeSelectItemNode::showPackageState() {
    const bool downloading = _pAssetsManager != nullptr;
    _pImageLoading->setVisible(downloading);
    // Asked anew, since a sound archive may still lack the theme.
    _pButtonDownload->setVisible(!downloading && !isThemePackagePresent(getTheme().ID));
    // With touch off, a tap on the theme cannot start a second download while one is running.
    _pButtonTheme->setTouchEnabled(!downloading);
}

void ThemeSelectItemNode::onExit() {
    // The transfer's callbacks use `this`, so it has to end before the row leaves the scene.
    cancelDownload();
    ThemeRow::onExit();
}

}  // namespace glyphora
