/*
 * Tracks two levels, the furthest, which is stored, and the current, which lives only in memory,
 * and uses their relation to decide what may be saved. Words, hinted cells and combo are written
 * only while the current level is one that play can return to, so a replay cannot overwrite them.
 * A load starts from the furthest level and makes it current. If the library was already finished,
 * it then looks for a new level, a pending hidden one or a fresh draw.
 */
#include "player/Progress.h"

#include <fmt/core.h>

#include "core/Log.h"
#include "core/StoredValues.h"
#include "player/Library.h"
#include "player/StoredFields.h"

namespace glyphora {

const SectionInfo& Progress::getFurthestLevel() const {
    return normalLevel(_nSectionID);
}

void Progress::setCurrentLevel(const ChapterSectionIDs& ids) {
    _nCurChapterID = ids.chapterID;
    _nCurSectionID = ids.sectionID;
}

// Chapters are compared first, and the index within a chapter counts only when they are equal.
// With the furthest in chapter 3, a level of chapter 2 is never beyond it, whatever its index. The
// furthest level itself is not beyond either.
bool Progress::isCurrentLevelBeyondFurthest() const {
    if (_nCurChapterID != _nChapterID) return _nCurChapterID > _nChapterID;
    return normalLevel(_nCurSectionID).SectionIndex > getFurthestLevel().SectionIndex;
}

void Progress::makeCurrentLevelFurthest() {
    setStr(perLanguageKey("chapterID"), _nChapterID = _nCurChapterID);
    setStr(perLanguageKey("sectionID"), _nSectionID = _nCurSectionID);
}

void Progress::savePassAllChapterSections(bool pass) {
    storeFlag(perLanguageKey("passAllChapterSections"), kYesNo, _strPassAllChapterSections = pass);
}

void Progress::saveHiddenLevelSection(const ChapterSectionIDs& ids) {
    setCurrentLevel(ids);
    setStr(perLanguageKey("hiddenSectionID"), _nHiddenSectionID = ids.sectionID);
    saveHiddenMode(true);
}

// Hidden mode answers with the current level, so the hidden one must have been made current first,
// as saveHiddenLevelSection and resolvePassAll do.
ChapterSectionIDs Progress::getLevelToResume() const {
    if (_nHiddenMode) return {kType::kMode::kNormal, _nCurChapterID, _nCurSectionID};
    return {kType::kMode::kNormal, _nChapterID, _nSectionID};
}

void Progress::saveHiddenMode(bool on) {
    storeFlag(perLanguageKey("hiddenMode"), kTrueFalse, _nHiddenMode = on);
    if (on) return;
    deleteStr(perLanguageKey("hiddenSectionID"));
    // The flag is already off here and the current level may still be the hidden one, so without
    // force cleanInfos could take it for a replay and leave the hidden level's words behind.
    cleanInfos(true);
}

void Progress::saveCurSectionAnswersWords(const std::vector<std::string>& words) {
    // There is one set of keys per language, not one per level, so saving during a replay would
    // replace the words of the level left half played.
    if (keepsLevelInProgress()) storeTextList(perLanguageKey("_tCurAnswersWords"), _tCurAnswersWords = words);
}

void Progress::saveCurSectionAnswersWordsLetterStates(const std::vector<std::string>& cellKeys) {
    if (!keepsLevelInProgress()) return;
    storeTextList(perLanguageKey("_tCurAnswersWordsLetterStates"), _tCurAnswersWordsLetterStates = cellKeys);
}

void Progress::saveCurSectionComboCorrectNum(int num) {
    if (!isPlayingFurthestLevel()) return;
    setStr(perLanguageKey("curSectionComboCorrectNum"), _nCurSectionComboCorrectNum = num);
}

void Progress::cleanInfos(bool force) {
    if (!force && !keepsLevelInProgress()) return;
    for (const char* key :
         {"_tCurAnswersWords", "_tCurAnswersWordsLetterStates", "curSectionComboCorrectNum"}) {
        deleteStr(perLanguageKey(key));
    }
    _tCurAnswersWords.clear();
    _tCurAnswersWordsLetterStates.clear();
    _nCurSectionComboCorrectNum = 0;
}

// The order matters. The furthest level, the words and the hidden level must be in place before
// resolvePassAll, which reads the first and the last and may clear the words.
void Progress::load() {
    loadFurthestLevel();
    _tCurAnswersWords = readTextList(perLanguageKey("_tCurAnswersWords"));
    _tCurAnswersWordsLetterStates = readTextList(perLanguageKey("_tCurAnswersWordsLetterStates"));
    _nCurSectionComboCorrectNum = readNumber(perLanguageKey("curSectionComboCorrectNum"));

    _nHiddenMode = readFlag(perLanguageKey("hiddenMode"), kTrueFalse);
    // An ID that the table no longer holds becomes 0, which lets resolvePassAll draw another
    // level.
    _nHiddenSectionID = readLevelID(perLanguageKey("hiddenSectionID"), &tableNormalModeSection());
    _strPassAllChapterSections = readFlag(perLanguageKey("passAllChapterSections"), kYesNo);
    if (_strPassAllChapterSections) resolvePassAll();
    // Hidden mode without a level to play would leave the play button with nowhere to go.
    if (_nHiddenSectionID == 0) _nHiddenMode = false;
}

void Progress::loadFurthestLevel() {
    const ChapterTable& chapters = tableNormalModeChapter();
    // A chapter number outside the table is not clamped but read as 1: with 40 chapters, a stored
    // 45 gives chapter 1.
    const ChapterInfo* chapter = chapters.find(
        readNumber(perLanguageKey("chapterID"), {.fallback = 1, .min = 1, .max = chapters.size()}));
    const SectionInfo* level = readLevel(perLanguageKey("sectionID"), tableNormalModeSection());
    // An unknown level ID has already been replaced by its nearest neighbour, so this covers a
    // missing number or 0, and starts at the first level of the stored chapter.
    if (!level) level = &normalLevel(chapter ? chapter->SectionIDs.front() : 0);
    // The level's row knows its chapter, whatever became of the stored one.
    _nCurChapterID = _nChapterID = level->ChapterID;
    _nCurSectionID = _nSectionID = level->ID;
}

// Runs when the last level had been cleared. If the table has since gained a level after it,
// normal play goes on there and hidden mode ends. Otherwise a hidden level already begun is taken
// up again, which keeps its found words valid, and only without one is a new level drawn. If there
// is nothing to draw, the state stays as loaded.
void Progress::resolvePassAll() {
    if (const auto added = levelAfter(getFurthestLevel())) {
        setCurrentLevel(*added);
        makeCurrentLevelFurthest();
        if (_nHiddenMode) saveHiddenMode(false);
        savePassAllChapterSections(false);
    } else if (_nHiddenMode && _nHiddenSectionID != 0) {
        setCurrentLevel({.chapterID = nHiddenLevelChapterID, .sectionID = _nHiddenSectionID});
    } else if (const auto hidden = randomHiddenLevel()) {
        cclog(fmt::format("Drew the hidden level {}", hidden->sectionID));
        saveHiddenLevelSection(*hidden);
        // The words and hints just loaded were found in an earlier level and must not count in the
        // drawn one.
        cleanInfos(true);
    }
}

}  // namespace glyphora
