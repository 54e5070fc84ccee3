#pragma once

#include <string>

#include "core/Date.h"

// The rules of the day's chain of challenge levels: what a day has earned, and how its chain is entered.
namespace glyphora {

/// How far a day's chain got. Each medal comes with those below it, and the day wears the crown of its best.
enum class Medal { kNone, kCopper, kSilver, kGold };

/// 0 for a day without a chain.
int chaptersClearedOn(Date day);
Medal medalFor(int chaptersCleared);
float chainPercent(int chaptersCleared);
/// In the interface language.
std::string monthName(Date day);

/// Gives the day's lives, unless a chain was entered today or later.
void refillChallengeLives();
/// Starts or resumes today's chain behind the curtain. A clock that was set back only gets an alert.
void playDailyChain();

}  // namespace glyphora
