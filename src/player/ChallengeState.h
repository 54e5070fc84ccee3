#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Definitions.h"

namespace glyphora {

/// The day's chain of challenge levels, and the history of earlier days. The level and what was found in it
/// belong to one language; the rest is shared.
class ChallengeState {
public:
    static constexpr int kLivesPerDay = 3;
    static constexpr int kChapterCount = static_cast<int>(kType::kChallengeDifficulty::level5);

    int _nChallengeChapterID = 0;  ///< The difficulty, 1 to 5.
    int _nChallengeSectionID = 0;  ///< 0 for none.
    /// By date number, how many difficulties were cleared that day. 0 is a day only started.
    std::map<int, int> _tChallengeHistoryResult;
    int _tChallengeLastDate = 0;  ///< The date number of the day that the chain counts for.
    int _tChallengeLifeValue = kLivesPerDay;
    int _tChallengeHelpDidShow = 0;  ///< The challenge grids opened so far.
    int _tChallengeContinueTimes = 0;

    // The level in progress
    std::vector<std::string> _tCurChallengeAnswersWords;
    std::vector<std::string> _tCurChallengeAnswersWordsLetterStates;
    int _nCurChallengeSectionComboCorrectNum = 0;

    /// Makes today the day that the chain counts for.
    void saveChallengeLastDate();
    void saveChallengeLifeValue(int lives);
    void saveChallengeContinueTimes(int times);
    void saveChallengeHelpDidShow();
    /// The stored level of the library in force, or 0.
    int getChallengeSectionID();
    /// Records a step of the chain: on to the next level, which also starts a day, or, without one, its end.
    void saveChallengeChapterSectionInfos(const std::optional<ChapterSectionIDs>& next);

    void saveCurChallengeSectionAnswersWords(const std::vector<std::string>& words);
    void saveCurChallengeSectionAnswersWordsLetterStates(const std::vector<std::string>& cellKeys);
    void saveCurChallengeSectionComboCorrectNum(int num);

protected:
    void load();
    void storeChallengeLevel(const ChapterSectionIDs& ids);

private:
    void pruneHistory();
    void storeHistory() const;
};

}  // namespace glyphora
