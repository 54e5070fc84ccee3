/*
 * Shows a cover picture from under a fading black layer, then loads the game and moves on to the
 * main session. Language information is prepared in initData(), while the other savings wait for
 * showMain() at the end of the timed sequence.
 */
#include "common/SplashLayer.h"

#include "engine/ColorLayer.h"
#include "player/GameCareerManager.h"
#include "player/Library.h"
#include "player/SaveManager.h"
#include "screen/SceneManager.h"
#include "screen/UIManager.h"

namespace glyphora {
namespace {

constexpr float kCoverOverhang = 1.1f;
constexpr float kFadeSeconds = 1;
constexpr float kStaySeconds = 2;

}  // namespace

void SplashLayer::initData() {
    saveManager().initLanguageInfo();
}

void SplashLayer::initView() {
    view()._pLoading->setSpriteFrame("SplashLayerViewRes1/loading_" + std::string(flagOf(currentLibrary())) +
                                     ".png");
    engine::Sprite& cover = *view()._pFengmian;
    // Scales the cover to 1.1 times the visible width: a picture 500 wide on a width of 750 gets
    // 1.65.
    cover.setScale(kCoverOverhang * VisibleRect::width() / cover.getContentSize().width);
    add<engine::ColorLayer>(Color{0, 0, 0})
        .runAction(act::sequence(
            {act::fadeOut(kFadeSeconds), act::delay(kStaySeconds), act::call([this] { showMain(); })}));
}

void SplashLayer::showMain() {
    saveManager().loadSavings();
    ResManager::getInstance().preLoadCache();
    gameCareerManager().firstLanuch();
    uiManager().initCacheDialogs();
    // The caller hears of it once the savings are loaded, but before the session changes.
    if (_tArgs.onLoaded) _tArgs.onLoaded();
    sceneManager().gotoSession(kType::kSession::kMain);
}

}  // namespace glyphora
