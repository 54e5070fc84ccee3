#pragma once

#include <string>
#include <vector>

#include "data/LanguageText.h"
#include "platform/Geometry.h"

namespace glyphora {

/// Where a theme puts one of the level's controls.
struct ThemePlacement {
    platform::Vec2 pos;
    float scale = 1;
};

/// How a theme writes one of the level's labels.
struct ThemeTextStyle {
    std::string fontFile;
    float fontSize = 0;
    int outlineSize = 0;  ///< 0 for no outline.
    platform::Color fontColor;
    platform::Color outlineColor;
    platform::Vec2 pos;
    float lineSpace = 0;
};

/// A theme's layout of the screens of a level.
struct ThemeUIInfo {
    ThemePlacement rightTopFrame, calendarIcon, menuButton, redPoint;
    ThemeTextStyle rightTopTitleText, calendarProgressText, challengeTitleText;

    struct ExtraButton : ThemePlacement {
        int zorder = 0;  ///< 1 draws the button's group above the other groups, 0 below them.
    } extraButton;
    ThemePlacement extraEffect;
    ThemeTextStyle extraButtonText;

    ThemePlacement leftTopFrame, coinIcon, addButton;
    ThemeTextStyle coinText;

    ThemePlacement hintButton, hint, randomButton;
    struct HintCost : ThemeTextStyle {
        platform::Vec2 posHintLine;  ///< Of the line that strikes the price out during a discount.
    } hintCostNode;
    ThemeTextStyle hintTimeCost, magicFinger, askButtonText, freeHintButtonText;

    struct {
        float zoom = 0;  ///< The grid's margin on every side, in cells.
        platform::Vec2 previewOffset;
    } answerZone;
};

/// A row of the theme catalogue.
struct ThemeInfo {
    int ID = 0;
    LanguageText Name;
    int Priority = 0;     ///< The picker lists ascending.
    int UnlockLevel = 0;  ///< A level's number, not its ID.
    int SettingBackgroudNumbers = 0;
    /// The numbers of the backgrounds that need a reward video.
    std::vector<int> AdUnlock;
    struct {
        int way = 0;  ///< 0: comes with its level. Otherwise it has to be obtained first.
    } GetWayInfo;

    std::string ButtonNormalRes, ButtonPressRes, ButtonDisableRes;
    std::string SettingDialog2ButtonNormalRes, SettingDialog2ButtonPressRes;
    std::string SettingDialog3ButtonNormalRes, SettingDialog3ButtonPressRes;
    ThemeTextStyle SelectItemFontInfo;

    struct {
        platform::Color color;
    } LineInfo;
    ThemeUIInfo UIInfo;
};

/// The theme's sprite-sheet set: "Theme3Res".
std::string themeSheetSet(int themeID);
/// "Theme3Res1/" and the file's name.
std::string themeFrame(int themeID, std::string_view file);
/// Whether the theme's art is packaged or has been downloaded.
bool isThemePackagePresent(int themeID);

}  // namespace glyphora
