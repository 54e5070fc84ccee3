#pragma once

#include "core/Definitions.h"

// Banners and interstitials. Screens ask at their fixed moments and carry on whatever comes of it. Nothing is
// shown unless the player's ads state is "show", and every load of the saved state sets it to "hide".
namespace glyphora {

/// What the advertising network is asked for.
enum class InterstitialChannel { kOpenApp = -200, kShuffle = 2, kNormal = 1000 };

/// Asks for an interstitial when the placement is due.
void showInterADS(kType::kADSPosition placement);
/// Asks for an interstitial, due or not. The shuffle button keeps its own count and calls this.
void showInterADSShufle(InterstitialChannel channel, kType::kADSPosition placement);

/// Decides at the start of a level whether it has a banner.
void checkBannerADSDisplayState();
/// Shows the banner, when the level has one.
void showBannerADS();

/// At the start of a level: has a reward video loaded when the run's count of cleared levels calls for it.
void preloadRewardVideoAtLevelStart();

}  // namespace glyphora
