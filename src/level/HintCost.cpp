/*
 * Sends the price to one of three analytics reports, testing challenge mode first, then hidden
 * mode.
 */
#include "level/HintCost.h"

#include "level/GamingManager.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/SaveManager.h"

namespace glyphora {

void trackHintCost(int price) {
    const GamingManager& gaming = gamingManager();
    if (gaming.isChallenge()) {
        cst::helpFunc().trackEventCust("costChallengeLevel", "cost", "ChallengeMode", std::to_string(price));
    } else if (saveManager()._nHiddenMode) {
        cst::helpFunc().trackEventCust("costHiddenLevel", "cost", "HiddenMode", std::to_string(price));
    } else {
        // What remains is a normal level, whose row is read here, so _pSectionInfo must be set.
        cst::helpFunc().trackCoinCost(gaming._pSectionInfo->ID, price);
    }
}

}  // namespace glyphora
