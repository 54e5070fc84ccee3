#pragma once

#include <string>
#include <vector>

#include "core/Definitions.h"
#include "data/LevelRows.h"

namespace glyphora {

/// How far the player has come in the word library in force, and the normal level left half played.
/// Each language has its own.
class Progress {
public:
    // The furthest level: the newest one unlocked.
    int _nChapterID = 0;
    int _nSectionID = 0;
    // The current level, which is not stored. A hidden level's chapter is `nHiddenLevelChapterID` until the
    // gaming session puts the real one here.
    int _nCurChapterID = 0;
    int _nCurSectionID = 0;

    bool _strPassAllChapterSections = false;
    bool _nHiddenMode = false;
    int _nHiddenSectionID = 0;

    // The level in progress
    std::vector<std::string> _tCurAnswersWords;              ///< In finding order.
    std::vector<std::string> _tCurAnswersWordsLetterStates;  ///< The keys of the hinted cells.
    int _nCurSectionComboCorrectNum = 0;

    const SectionInfo& getFurthestLevel() const;
    bool isPlayingFurthestLevel() const {
        return _nCurChapterID == _nChapterID && _nCurSectionID == _nSectionID;
    }
    /// Where play goes on: the hidden level in hidden mode, else the furthest.
    ChapterSectionIDs getLevelToResume() const;
    /// A replayed level is not kept.
    bool keepsLevelInProgress() const { return isPlayingFurthestLevel() || _nHiddenMode; }

    void savePassAllChapterSections(bool pass);
    /// Enters hidden mode at that level.
    void saveHiddenLevelSection(const ChapterSectionIDs& ids);
    /// Leaving hidden mode also forgets its level and what was found there.
    void saveHiddenMode(bool on);

    void saveCurSectionAnswersWords(const std::vector<std::string>& words);
    void saveCurSectionAnswersWordsLetterStates(const std::vector<std::string>& cellKeys);
    /// Only the furthest level keeps its combo.
    void saveCurSectionComboCorrectNum(int num);
    /// Forgets the level in progress. Without `force` a replay leaves it alone.
    void cleanInfos(bool force = false);

protected:
    void load();
    bool isCurrentLevelBeyondFurthest() const;
    void makeCurrentLevelFurthest();
    void setCurrentLevel(const ChapterSectionIDs& ids);

private:
    void loadFurthestLevel();
    void resolvePassAll();
};

}  // namespace glyphora
