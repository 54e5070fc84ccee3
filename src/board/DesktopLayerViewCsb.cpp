/*
 * Dresses the board's backdrop for a theme in three steps: background, decoration and meteor. Each
 * step first undoes what the last theme left, be it a scale, a node or a running action, so
 * refreshTheme can be called repeatedly on the same layout.
 */
#include "board/DesktopLayerViewCsb.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/ThemeArt.h"
#include "core/Helpers.h"
#include "data/ThemeInfo.h"
#include "engine/Files.h"
#include "level/Board.h"
#include "platform/Canvas.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/SaveManager.h"

namespace glyphora {
namespace {

constexpr float kMeteorFlightTime = 3;
/// In screen heights, along each axis.
constexpr float kMeteorFlight = 1.5f;
constexpr float kMistSinking = 5;

}  // namespace

void DesktopLayerViewCsb::refreshTheme(int themeID) {
    refreshBgImage(themeID);
    refreshDecoration(themeID);
    playMeteor(themeID == kNightThemeID);
}

void DesktopLayerViewCsb::refreshBgImage(int themeID) {
    _pSpriteBG->setScale(1);
    const int choice = saveManager()._currentThemeSubId;
    // Choice 0 is the player's own picture, and choices above 1 are files, such as
    // Theme3_2_Res1.png for theme 3 and choice 2. Choice 1, and a failure of the others, ends at
    // the theme's sprite frame.
    if (choice == 0 && showOwnPicture()) return;
    const std::string file = fmt::format("Theme{}_{}_Res1.png", themeID, choice);
    if (choice > 1 && engine::Files::getInstance().exists(file) && _pSpriteBG->setTextureFile(file)) return;
    _pSpriteBG->setSpriteFrame(themeFrame(themeID, "theme_desktop_bg_001.png"));
}

bool DesktopLayerViewCsb::showOwnPicture() {
    const engine::Files& files = engine::Files::getInstance();
    if (!files.exists(strOwnBackgroundFile)) return false;
    const auto texture =
        files.load(strOwnBackgroundFile, [](const std::string& path, const std::string& text) {
            auto picture = cst::helpFunc().textureFromBase64Image(text);
            if (!picture) throw engine::ResourceError(path + ": not a picture");
            return picture;
        });
    if (!texture) return false;
    _pSpriteBG->setTexture(*texture, strOwnBackgroundFile);
    const Size size = _pSpriteBG->getContentSize();
    // The larger ratio covers the screen: a picture of 500 by 500 on a screen of 1000 by 2000 is
    // scaled by 4, not 2, and overhangs at the sides.
    _pSpriteBG->setScale(std::max(VisibleRect::width() / size.width, VisibleRect::height() / size.height));
    return true;
}

void DesktopLayerViewCsb::refreshDecoration(int themeID) {
    if (_pThemeAnimationNode) _pThemeAnimationNode->removeFromParent();
    const std::string layout = fmt::format("Theme{}_1_NodeView", themeID);
    _tAdditionalRes = SheetSet(layout + "Res");
    if (!engine::Files::getInstance().exists(layout + ".xml")) return;
    _pThemeAnimationNode = _pNode->addChild(engine::View::load(layout));
}

void DesktopLayerViewCsb::playMeteor(bool on) {
    _pTheme7meteor->stopAllActions();
    _pNode1->setVisible(on);
    if (!on) return;

    const Size screen = VisibleRect::size();
    const float mistHeight = _pTheme7BottomBg->getContentSize().height;
    _pTheme7BottomBg->setPosition({-screen.width / 2, mistHeight / 2 - screen.height - kMistSinking});

    const Vec2 aboveMiddle{-screen.width / 2, _pTheme7meteor->getContentSize().height / 2};
    // Places count from the top right corner. On a screen 1000 wide, x falls between -250 and 500,
    // so a flight may begin beyond the right edge and enter on its way down and left. The values
    // are copied in, because the action outlives this call.
    const auto returnToTop = [meteor = _pTheme7meteor, aboveMiddle, width = static_cast<int>(screen.width)] {
        meteor->setPosition(aboveMiddle + Vec2{static_cast<float>(getRandomNumBetween(width / 4, width)), 0});
    };
    const float flight = kMeteorFlight * screen.height;
    // Drawn once, so the rounds share one pause, while the starting place is drawn anew after each
    // flight.
    const auto pause = static_cast<float>(getRandomNumBetween(3, 5));
    _pTheme7meteor->setPosition(aboveMiddle);
    _pTheme7meteor->runAction(act::repeatForever(act::sequence(
        {act::moveBy(kMeteorFlightTime, {-flight, -flight}), act::delay(pause), act::call(returnToTop)})));
}

}  // namespace glyphora
