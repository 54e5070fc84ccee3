#pragma once

#include "data/Tables.h"

namespace glyphora {

/// The advertising state and the values that the servers may tune. None of it is stored.
class TuningState {
public:
    /// Every banner and interstitial needs this. Every load turns it off.
    bool _strShowBannerAdState = true;
    bool _strShowBannerAdRealState = false;  ///< The verdict of the banner rule.
    /// The platform's row of `TableADSInfo` itself, so what the server writes into it outlasts a reload.
    AdSettings* _ADSInfo = &tables().TableADSInfo[isIOSMobilePlatform() ? 1 : 0];
    bool _kaipingAdsSwitch = false;  ///< An interstitial may show when the game opens.

    int _initCoinNum = valueByPlatform(tableConstant().CONST_INITIAL_COIN);
    CoinRange _freeHintCoinNum = tableConstant().CONST_FREE_HINT_RANDOM_COIN_NUM;

    void saveBannerAdRealState(bool show) { _strShowBannerAdRealState = show; }

protected:
    void load();
};

}  // namespace glyphora
