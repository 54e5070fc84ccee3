/*
 * Counts daily bonuses, words, levels and challenges, storing a new total before reporting it to
 * the achievements. Those totals rise by one at a time, which matters because an achievement is
 * granted on an exact match. `saveWordsTryNum` sets a total without reporting it, and the count of
 * sections tried is not reported at all.
 */
#include "player/PlayCounters.h"

#include "core/StoredValues.h"
#include "player/GameCareerManager.h"
#include "player/StoredFields.h"

namespace glyphora {

bool PlayCounters::isDailyBonusActivated() const {
    // The key's presence decides, not its value, so even a stored date of 0 counts as activated.
    return findStr("dailyBonusDate").has_value();
}

void PlayCounters::saveDailyBonusDateAndNum(int date, std::optional<int> num) {
    setStr("dailyBonusDate", _nDailyBonusDate = date);
    // From a count of 4, a call without `num` stores 5, while a `num` of 1 stores 1.
    setStr("newDailyBonusNum", _nDailyBonusNum = num.value_or(_nDailyBonusNum + 1));
    gameCareerManager().sign(_nDailyBonusNum);
}

void PlayCounters::saveWordsTryNumAdd() {
    saveWordsTryNum(_nWordsTryNum + 1);
    gameCareerManager().words(_nWordsTryNum);
}

void PlayCounters::saveWordsTryNum(int num) {
    setStr("wordsTryNum", _nWordsTryNum = num);
}

void PlayCounters::saveSectionsTryNumAdd() {
    saveSectionsTryNum(_nSectionsTryNum + 1);
}

void PlayCounters::saveSectionsTryNum(int num) {
    setStr("sectionsTryNum", _nSectionsTryNum = num);
}

void PlayCounters::savePassLevelCountIncreased() {
    setStr("passLevelCount", ++_passLevelCount);
    gameCareerManager().pass(_passLevelCount);
}

void PlayCounters::saveChallengePassCountIncreased() {
    setStr("challengePassCount", ++_challengePassCount);
    gameCareerManager().challenge(_challengePassCount);
}

void PlayCounters::load() {
    _nWordsTryNum = readNumber("wordsTryNum");
    _nSectionsTryNum = readNumber("sectionsTryNum");
    _passLevelCount = readNumber("passLevelCount");
    _challengePassCount = readNumber("challengePassCount");

    deleteStr("dailyBonusNum");  // The count's old name.
    _nDailyBonusNum = readNumber("newDailyBonusNum");
    // Asked before the date is read, to tell a damaged date from one that was never stored.
    const bool wasActivated = isDailyBonusActivated();
    _nDailyBonusDate = readNumber("dailyBonusDate");
    // A damaged date must not undo the activation: the next one would start the count again.
    if (wasActivated) setStr("dailyBonusDate", _nDailyBonusDate);
}

}  // namespace glyphora
