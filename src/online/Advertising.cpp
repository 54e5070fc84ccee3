/*
 * Decides when the platform is asked for interstitials, banners and reward videos. Interstitials
 * and banners pass through the player's ads state, a level threshold and a count of levels cleared
 * in this run that depends on the network. The banner decision is stored in the save by
 * `checkBannerADSDisplayState` and read later by `showBannerADS`, so the check has to come first
 * in each level.
 */
#include "online/Advertising.h"

#include "online/EventLog.h"
#include "online/LevelInPlay.h"
#include "online/PlacementRules.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/SaveManager.h"

namespace glyphora {

using enum kType::kADSPosition;

namespace {

bool areAdsAllowed() {
    return saveManager()._strShowBannerAdState;
}

int setting(kType::kADSPosition key) {
    return saveManager()._ADSInfo->number(key);
}

/// Whether this run has cleared as many levels as the setting for the present network asks.
bool hasClearedEnough(kType::kADSPosition onWifi, kType::kADSPosition onMobileData) {
    const cst::kNetWorkType network = cst::helpFunc().getNetWorkTypeContent();
    // Without a network the answer is no, whatever the count. On Wi-Fi with a setting of 3, the
    // third cleared level is the first to pass.
    return network != cst::kNetWorkType::noNet &&
           saveManager()._OverLevelCount >=
               setting(network == cst::kNetWorkType::netWIFI ? onWifi : onMobileData);
}

}  // namespace

void showInterADS(kType::kADSPosition placement) {
    if (!isPlacementDue(placement)) return;
    showInterADSShufle(placement == splashAds ? InterstitialChannel::kOpenApp : InterstitialChannel::kNormal,
                       placement);
}

void showInterADSShufle(InterstitialChannel channel, kType::kADSPosition placement) {
    // Measured against the saved section, whereas the banner check uses the level being played.
    if (!areAdsAllowed() || saveManager()._nSectionID < setting(interstitialLevelThreshold)) return;
    if (!hasClearedEnough(clearLevelNormalWIFI, clearLevelNormal4G)) return;
    cst::helpFunc().showAdsByID(static_cast<int>(channel));
    eventLog().postAdInsertShow(placement);
}

void checkBannerADSDisplayState() {
    // Leaves the stored decision as it was, which is why `showBannerADS` tests the ads state
    // again.
    if (!areAdsAllowed()) return;
    saveManager().saveBannerAdRealState(LevelInPlay::currentSectionID() >= setting(showBannerSection) &&
                                        hasClearedEnough(showBannerSectionWIFI, showBannerSection4G));
}

void showBannerADS() {
    if (areAdsAllowed() && saveManager()._strShowBannerAdRealState) cst::helpFunc().showADBanner();
}

void preloadRewardVideoAtLevelStart() {
    // Equality, not a minimum: levels started with a higher count don't ask again.
    if (saveManager()._OverLevelCount == setting(rewardVideoOverLevel)) cst::helpFunc().LoadRewardVideo();
}

}  // namespace glyphora
