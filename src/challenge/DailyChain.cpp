/*
 * Leads the player into the day's chain of challenge levels and rates how far a day's chain got.
 * playDailyChain compares today with the stored last date: a later day starts a new chain, the
 * same day resumes the old one, and an earlier day is refused with an alert.
 */
#include "challenge/DailyChain.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "core/Helpers.h"
#include "core/Log.h"
#include "player/Lang.h"
#include "player/Library.h"
#include "player/SaveManager.h"
#include "screen/Curtain.h"
#include "screen/SceneManager.h"
#include "screen/UIManager.h"

namespace glyphora {
namespace {

constexpr int kFirstChapter = static_cast<int>(kType::kChallengeDifficulty::level1);
constexpr int kChaptersForSilver = 3;

// The chapter needs a row in the table with at least one section to draw from.
ChapterSectionIDs drawLevel(int chapter) {
    return {kType::kMode::kChallenge, chapter,
            randomItem(tableChallengeModeChapter()->find(chapter)->SectionIDs)};
}

ChapterSectionIDs startChain() {
    const ChapterSectionIDs level = drawLevel(kFirstChapter);
    saveManager().saveChallengeChapterSectionInfos(level);
    // A new chain begins with no revives used.
    saveManager().saveChallengeContinueTimes(0);
    return level;
}

ChapterSectionIDs resumeChain() {
    // A stored chapter below the first is raised to it.
    const int chapter = std::max(saveManager()._nChallengeChapterID, kFirstChapter);
    const int section = saveManager().getChallengeSectionID();
    // After a change of language the library has no level of its own yet.
    return section == 0 ? drawLevel(chapter) : ChapterSectionIDs{kType::kMode::kChallenge, chapter, section};
}

void enterChain(int today, int last) {
    // This overwrites the stored date, so the comparison below relies on the value that was read
    // before and passed in.
    saveManager().saveChallengeLastDate();
    const ChapterSectionIDs level = today == last ? resumeChain() : startChain();
    cclog(fmt::format(">>>calendar chapterID{} sectionID:{} nowDate:{} lastDate:{}", level.chapterID,
                      level.sectionID, today, last));
    saveManager().saveChallengeChapterSectionIDs(level);
    sceneManager().gotoSession(kType::kSession::kGaming, level);
}

}  // namespace

int chaptersClearedOn(Date day) {
    const auto& history = saveManager()._tChallengeHistoryResult;
    const auto entry = history.find(day.number());
    return entry == history.end() ? 0 : entry->second;
}

Medal medalFor(int chaptersCleared) {
    // Tested from the top down: one or two chapters give copper, three give silver, and the full
    // count gives gold.
    if (chaptersCleared >= ChallengeState::kChapterCount) return Medal::kGold;
    if (chaptersCleared >= kChaptersForSilver) return Medal::kSilver;
    return chaptersCleared > 0 ? Medal::kCopper : Medal::kNone;
}

float chainPercent(int chaptersCleared) {
    // The product is a float before the division, so partial progress is not cut down to 0.
    return 100.f * static_cast<float>(chaptersCleared) / ChallengeState::kChapterCount;
}

std::string monthName(Date day) {
    std::string key = "LANG_CALENDAR_DATE_MONTH_";
    // The date may come from a damaged stored value.
    for (char letter : tStrMonth[std::clamp(day.month, 1, 12) - 1])
        key += static_cast<char>(std::toupper(letter));
    return lang(key);
}

void refillChallengeLives() {
    const int today = Date::today().number();
    const int last = saveManager()._tChallengeLastDate;
    cclog(fmt::format("nowDate:{} lastDate:{}", today, last));
    // Lives lost today stay lost, because the refill needs an older stored date. That date moves
    // on only when the chain is entered.
    if (last < today) saveManager().saveChallengeLifeValue(ChallengeState::kLivesPerDay);
}

void playDailyChain() {
    if (!libraryHasChallenge()) return;
    const int today = Date::today().number();
    const int last = saveManager()._tChallengeLastDate;
    if (today < last) {
        uiManager().showDialogByName(screens::AlertDialog,
                                     {.content = lang("LANG_CALENDAR_TIME_ERROR"), .singleButton = true});
        return;
    }
    // Both dates are fixed before the curtain closes, so midnight passing meanwhile does not
    // change the choice.
    closeCurtain([today, last] { enterChain(today, last); });
    playEffect(strSoundButton1);
}

}  // namespace glyphora
