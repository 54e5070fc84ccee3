/*
 * Keeps the progress of the challenge chain in fields and in the stored values. Each save method
 * updates both in one step, and `load` reads the fields back at the start. The level, its words
 * and its cells are stored under a key per language, while the difficulty, combo, lives and
 * history have one key for all. A step of the chain is booked under `_tChallengeLastDate`, so the
 * day must be set with `saveChallengeLastDate` before the first step is saved.
 */
#include "player/ChallengeState.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "core/Date.h"
#include "core/LiteralValue.h"
#include "core/Log.h"
#include "core/StoredValues.h"
#include "player/Library.h"
#include "player/StoredFields.h"

namespace glyphora {
namespace {

constexpr const char* kSectionKey = "challengeSectionID";
constexpr const char* kWordsKey = "_tCurChallengeAnswersWords";
constexpr const char* kCellsKey = "_tCurChallengeAnswersWordsLetterStates";
constexpr const char* kComboKey = "curChallengeSectionComboCorrectNum";
constexpr const char* kHistoryKey = "challengeHistoryResult";

// All or nothing: a single bad date or count rejects the whole table, and `load` then goes on with
// an empty history.
std::optional<std::map<int, int>> parseHistory(const std::string& text) {
    const auto table = transformStrToTable(text);
    if (!table || !table->isTable()) return std::nullopt;
    std::map<int, int> history;
    for (const auto& [key, value] : table->entries()) {
        const auto date = key.value().asInt();
        // A value that is no whole number becomes -1 and so fails the range check below; 0 passes,
        // as it marks a day only started.
        const int cleared = value.asInt().value_or(-1);
        if (!date || cleared < 0 || cleared > kLargestCount) return std::nullopt;
        history[*date] = cleared;
    }
    return history;
}

/// The difficulty is shared, so a step in one language leaves the levels of the others behind.
void forgetLevelsOfOtherLibraries() {
    for (Language language : kLanguages) {
        // The library in force is spared because its new level has just been stored.
        if (language == currentLibrary()) continue;
        for (const char* key : {kSectionKey, kWordsKey, kCellsKey})
            deleteStr(key + std::string(saveFlagOf(language)));
    }
}

}  // namespace

void ChallengeState::saveChallengeLastDate() {
    setStr("_tChallengeLastDate", _tChallengeLastDate = Date::today().number());
}

void ChallengeState::saveChallengeLifeValue(int lives) {
    setStr("_tChallengeLifeValue", _tChallengeLifeValue = lives);
}

void ChallengeState::saveChallengeContinueTimes(int times) {
    setStr("_tChallengeContinueTimes", _tChallengeContinueTimes = times);
}

void ChallengeState::saveChallengeHelpDidShow() {
    setStr("_tChallengeHelpDidShow", ++_tChallengeHelpDidShow);
}

int ChallengeState::getChallengeSectionID() {
    // Also refreshes the field; `load` calls this method for that effect alone.
    const std::string key = perLanguageKey(kSectionKey);
    // The table is large, and a player who has not met the challenge yet does not need it read.
    return _nChallengeSectionID = findStr(key) ? readLevelID(key, tableChallengeModeSection()) : 0;
}

void ChallengeState::storeChallengeLevel(const ChapterSectionIDs& ids) {
    setStr("challengeChapterID", _nChallengeChapterID = ids.chapterID);
    setStr(perLanguageKey(kSectionKey), _nChallengeSectionID = ids.sectionID);
}

void ChallengeState::saveChallengeChapterSectionInfos(const std::optional<ChapterSectionIDs>& next) {
    if (next) {
        // The first step of a day only enters it with 0; each later one adds a cleared difficulty.
        // Starting gives 0, moving on from the first level 1, from the fourth 4.
        const auto [day, isNew] = _tChallengeHistoryResult.try_emplace(_tChallengeLastDate, 0);
        if (!isNew) ++day->second;
        storeChallengeLevel(*next);
        forgetLevelsOfOtherLibraries();
    } else {
        // The end of the chain sets the full count, 5, outright instead of adding to it.
        _tChallengeHistoryResult[_tChallengeLastDate] = kChapterCount;
    }
    storeHistory();

    // What was found belongs to the level just left. Stored values and fields are emptied
    // together, or the next level would begin with old words, now or after a restart.
    deleteStr(perLanguageKey(kWordsKey));
    deleteStr(perLanguageKey(kCellsKey));
    deleteStr(kComboKey);
    _tCurChallengeAnswersWords.clear();
    _tCurChallengeAnswersWordsLetterStates.clear();
    _nCurChallengeSectionComboCorrectNum = 0;
}

void ChallengeState::saveCurChallengeSectionAnswersWords(const std::vector<std::string>& words) {
    storeTextList(perLanguageKey(kWordsKey), _tCurChallengeAnswersWords = words);
}

void ChallengeState::saveCurChallengeSectionAnswersWordsLetterStates(
    const std::vector<std::string>& cellKeys) {
    storeTextList(perLanguageKey(kCellsKey), _tCurChallengeAnswersWordsLetterStates = cellKeys);
}

void ChallengeState::saveCurChallengeSectionComboCorrectNum(int num) {
    setStr(kComboKey, _nCurChallengeSectionComboCorrectNum = num);
}

void ChallengeState::load() {
    _nChallengeChapterID = readNumber("challengeChapterID", {.max = kChapterCount});
    getChallengeSectionID();
    _tChallengeLastDate = readNumber("_tChallengeLastDate");
    // A full set of lives is both the fallback and the upper limit.
    _tChallengeLifeValue =
        readNumber("_tChallengeLifeValue", {.fallback = kLivesPerDay, .max = kLivesPerDay});
    _tChallengeHelpDidShow = readNumber("_tChallengeHelpDidShow");
    _tChallengeContinueTimes = readNumber("_tChallengeContinueTimes");
    _tCurChallengeAnswersWords = readTextList(perLanguageKey(kWordsKey));
    cclog(_tCurChallengeAnswersWords.empty()
              ? "No challenge word found so far"
              : fmt::format("Challenge words found so far: {}", fmt::join(_tCurChallengeAnswersWords, " ")));
    _tCurChallengeAnswersWordsLetterStates = readTextList(perLanguageKey(kCellsKey));
    _nCurChallengeSectionComboCorrectNum = readNumber(kComboKey);
    _tChallengeHistoryResult = readStored(kHistoryKey, parseHistory).value_or(std::map<int, int>());
    // Must follow the reading of the history: on the first of a month it writes the field back,
    // and an unread, empty one would replace the stored days.
    pruneHistory();
}

/// On the first of a month, drops the month that the calendar can no longer turn back to.
void ChallengeState::pruneHistory() {
    const Date today = Date::today();
    if (today.day != 1) return;
    // One month beyond the calendar's pages: with 2 pages the offset is -3.
    const Date dropped = today.firstOfMonth(-(tableConstant().CONST_CALENDAR_HISTORY_PAGE_NUM + 1));
    // Every day that a month can have, whatever the month's length.
    for (int day = 1; day <= 31; ++day) {
        // Days of a month have consecutive numbers, so the last one tried is the first plus 30.
        // Erasing a date that the map lacks does nothing.
        const int date = dropped.number() + day - 1;
        cclog(fmt::format("Dropping the challenge history of {}", date));
        _tChallengeHistoryResult.erase(date);
    }
    storeHistory();
}

// Writes the whole map anew, dates as keys and counts as values, which is the shape that
// `parseHistory` accepts.
void ChallengeState::storeHistory() const {
    LiteralValue table = LiteralValue::table();
    for (const auto& [date, cleared] : _tChallengeHistoryResult) table.set(date, cleared);
    setStr(kHistoryKey, transformTableToStr(table));
}

}  // namespace glyphora
