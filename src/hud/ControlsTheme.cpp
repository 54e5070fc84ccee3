/*
 * Dresses the controls in the current theme: pictures are chosen by name from its frames, while
 * positions, scales and text styles come from its layout table. `applyTheme` does this in one pass
 * over the view, followed by the particles. No state is kept here between calls, so it can run
 * again whenever the theme changes.
 */
#include "hud/ControlsTheme.h"

#include "board/ThemeArt.h"
#include "data/Tables.h"
#include "engine/Files.h"
#include "level/GamingManager.h"
#include "screen/ThemeText.h"

namespace glyphora {
namespace {

constexpr const char* kStarryNightParticles = "ParticleLeavesTheme7.plist";
constexpr int kAboveAllGroups = 9999999;

// Adds the folder and the ending, so callers pass bare names: "menu" asks for "ui/menu.png".
std::string uiFrame(const std::string& name) {
    return themedFrame("ui/" + name + ".png");
}

void applyPictures(ControlsView& view) {
    const auto picture = [](const Handle<engine::Sprite>& sprite, const char* name) {
        sprite->setSpriteFrame(uiFrame(name));
    };
    // The names are plain strings that the compiler cannot check against the theme's art, so
    // renaming a picture means changing it here too.
    picture(view._pTopSpriteFrame, "TOPM");
    picture(view._pLeftTopSpriteFrame, "TOPZ");
    picture(view._pRightTopSpriteFrame, "TOPY");
    picture(view._pBottomSpriteFrame, "dizhong");
    picture(view._pBottomSpriteDownFrame, "ditiao");
    picture(view._pLeftBottomSpriteFrame, "dizuo");
    picture(view._pRightBottomSpriteFrame, "diyou");
    picture(view._pLeftTopImageBg, "menu_box2_001");
    picture(view._pRightTopImageBg, "menu_box2_001");
    picture(view._pSpriteHint, "tishi_a");
    picture(view._pButtonMagicSpriteIcon, "SuperHint");
    picture(view._pButtonFreeHintSpriteIcon, "button_daily_hints_normal");

    const auto faces = [](const Handle<engine::Button>& button, const char* normal, const char* pressed) {
        button->loadTextures(uiFrame(normal), uiFrame(pressed));
    };
    faces(view._pButtonMenu, "menu", "menu_0");
    // This button and the next share the same faces and differ by the icon sprites set above.
    faces(view._pButtonMagic, "button_normal", "button_press");
    faces(view._pButtonFreeHint, "button_normal", "button_press");
    faces(view._pButtonExtra, "Block_Box", "Block_Box_0");
    faces(view._pButtonRandom, "suiji", "suiji_0");
    faces(view._pButtonHint, "tishi", "tishi_0");
}

void applyLabel(engine::Text& text, const ThemeTextStyle& style) {
    text.setPosition(style.pos);
    applyTextStyle(text, style);
}

void layOutTop(ControlsView& view, const ThemeUIInfo& layout) {
    place(*view._pLeftTopImageBg, layout.leftTopFrame);
    place(*view._pSpriteCoin, layout.coinIcon);
    applyLabel(*view._pTextCoinNum, layout.coinText);

    view._pButtonExtra->setPosition(layout.extraButton.pos);
    // The table's `zorder` works as a switch and is not used as a depth: 1 puts the node above the
    // others, and any other value puts it below. The order goes to `_pNodeTop1`, not to the button
    // itself.
    view._pNodeTop1->setLocalZOrder(layout.extraButton.zorder == 1 ? kAboveAllGroups : -kAboveAllGroups);
    applyLabel(*view._pButtonExtraTextName, layout.extraButtonText);

    place(*view._pRightTopImageBg, layout.rightTopFrame);
    place(*view._pButtonMenu, layout.menuButton);
    // In a challenge the title takes its place and style from a separate entry of the layout.
    applyLabel(*view._pTextTitle,
               gamingManager().isChallenge() ? layout.calendarProgressText : layout.rightTopTitleText);
}

void layOutRoundButtons(ControlsView& view, const ThemeUIInfo& layout) {
    applyLabel(*view._pButtonMagicTextName, layout.magicFinger);
    applyLabel(*view._pButtonFreeHintTextName, layout.freeHintButtonText);
    place(*view._pButtonRandom, layout.randomButton);

    place(*view._pButtonHint, layout.hintButton);
    place(*view._pSpriteHint, layout.hint);
    view._pNodeHintCost->setPosition(layout.hintCostNode.pos);
    view._pSpriteHintLine->setPosition(layout.hintCostNode.posHintLine);
    // Only the style is applied, because `pos` of this entry already places the node of the hint's
    // cost. `applyLabel` would use it a second time, for the number.
    applyTextStyle(*view._pTextHintCoinNum, layout.hintCostNode);
    applyLabel(*view._pTextHintTime, layout.hintTimeCost);
}

void applyParticles(engine::Particles& stars) {
    // Stopped whatever the theme is, so that leaving the night theme does not keep its particles
    // running. When the particle file does not exist, they simply stay off.
    stars.stopSystem();
    if (gamingManager().effectiveThemeID() == kNightThemeID &&
        engine::Files::getInstance().exists(kStarryNightParticles)) {
        stars.load(kStarryNightParticles);
    }
}

}  // namespace

const ThemeUIInfo& themeLayout() {
    // The theme is looked up on each call and not remembered, so a caller gets the layout of the
    // theme in effect at that moment.
    return themeInfo(gamingManager().effectiveThemeID()).UIInfo;
}

void place(engine::Node& node, const ThemePlacement& placement) {
    // Position and scale are set outright, not added to what the node had, so placing it twice
    // gives the same result.
    node.setPosition(placement.pos);
    node.setScale(placement.scale);
}

void applyTheme(ControlsView& view) {
    applyPictures(view);
    layOutTop(view, themeLayout());
    layOutRoundButtons(view, themeLayout());
    applyParticles(*view._pParticle7);
}

}  // namespace glyphora
