#include "player/TuningState.h"

#include "core/Date.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/StoredFields.h"

namespace glyphora {

void TuningState::load() {
    using enum kType::kADSPosition;
    _strShowBannerAdState = _strShowBannerAdRealState = false;
    tableConstant().CONST_FREE_HINT_CLICK_VALID_COUNT = _ADSInfo->number(rewardVideoTimes);

    // The server's threshold is a difference of date numbers, not a count of days.
    const int today = Date::today().number();
    const int threshold =
        readNumber("kaiping", {.fallback = _ADSInfo->number(kaipingSwitch), .min = -kLargestCount});
    _kaipingAdsSwitch = threshold <= today - readNumber("firstLunchDate", {.fallback = today});

    cst::helpFunc().setBackInAdsSwitch(_ADSInfo->number(returnGameSwitch));
}

}  // namespace glyphora
