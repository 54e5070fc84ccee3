/*
 * Lists the creation steps of the splash, main, calendar and debug sessions. The steps are free
 * functions and lambdas that capture nothing, so they read the save, the settings and the open
 * layers at the time they run. In the main session the order matters: the title comes first, and
 * interstitials are switched on before the step that may ask for one.
 */
#include "app/SessionCreators.h"

#include "core/BuildSettings.h"
#include "core/Log.h"
#include "data/Tables.h"
#include "online/Advertising.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/SaveManager.h"
#include "screen/Curtain.h"
#include "screen/SceneManager.h"
#include "screen/UIManager.h"
#include "themes/ThemeInfoDownloadManager.h"

namespace glyphora {
namespace {

void stopMusic() {
    AudioManager::getInstance().stopMusic();
}

void showSplash() {
    // The theme check waits for the splash layer to be loaded.
    uiManager().showLayerByName(screens::SplashLayer, {.onLoaded = [] {
                                    ThemeInfoDownloadManager::getInstance().checkThemeUpdate();
                                }});
}

void showTitle() {
    // While the splash layer is still up, the curtain is left alone.
    if (!uiManager().getLayerByName(screens::SplashLayer)) openCurtain();
    uiManager().showLayerByName(screens::MainLayer);
}

bool isDailyBonusDue() {
    // The stored date must be before today, so a bonus claimed today is not due again. The table's
    // length caps the claims: with 7 rows, 6 claims still qualify and 7 do not.
    const SaveManager& save = saveManager();
    return save.isDailyBonusActivated() &&
           save._nDailyBonusDate < Date::at(sceneManager().getTrustedTime()).number() &&
           save._nDailyBonusNum < std::ssize(tables().TableDailyBonus);
}

void offerDailyBonusOrAd() {
    SaveManager& save = saveManager();
    if (isDailyBonusDue()) {
        uiManager().showDialogByName(screens::DailyBonusDialog);
        // Keeps the advertisement below from being asked for on top of the dialog.
        save._dailyBonusShowed = true;
    }
    // After the bonus, its dialog asks for the advertisement.
    if (save._nDailyBonusNum > 1 && !save._dailyBonusShowed) {
        // Reached only from the second claim on; players with 0 or 1 claims get no advertisement
        // here.
        cclog("MainSession showAds");
        showInterADS(kType::kADSPosition::splashAds);
    }
}

}  // namespace

SplashSessionCreator::SplashSessionCreator() {
    _tCreateOperationFuncs = {
        showSplash,
        stopMusic,
    };
}

MainSessionCreator::MainSessionCreator() {
    _tCreateOperationFuncs = {
        showTitle,
        showGMToolIfOpen,
        [] { cst::helpFunc().setAdInterActived(true); },
        offerDailyBonusOrAd,
        [] { AudioManager::getInstance().playThemeMusic(saveManager()._nCurThemeID); },
    };
}

CalendarSessionCreator::CalendarSessionCreator() {
    _tCreateOperationFuncs = {
        openCurtain,
        [] { uiManager().showLayerByName(screens::CalendarLayer); },
    };
}

DebugSessionCreator::DebugSessionCreator() {
    _tCreateOperationFuncs = {
        [] { uiManager().showLayerByName(screens::DebugLayer); },
        stopMusic,
    };
}

void showGMToolIfOpen() {
    if (buildSettings().OPEN_GM_TOOL) uiManager().showLayerByName(screens::GMToolLayer);
}

}  // namespace glyphora
