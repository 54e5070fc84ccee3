#pragma once

#include <optional>

namespace glyphora {

/// The counts that feed the achievements, shared by the languages.
class PlayCounters {
public:
    int _nWordsTryNum = 0;        ///< Answers and extra words found, in both modes.
    int _nSectionsTryNum = 0;     ///< Levels finished, won or lost.
    int _passLevelCount = 0;      ///< Levels won.
    int _challengePassCount = 0;  ///< Daily chains completed.
    int _OverLevelCount = 0;      ///< Levels finished in this run. Not stored: the grids count it.

    int _nDailyBonusDate = 0;  ///< The date number of the last claim, 0 before the first.
    int _nDailyBonusNum = 0;
    bool _dailyBonusShowed = false;  ///< The title screen opened with the bonus. Not stored.

    /// False until the first `saveDailyBonusDateAndNum`.
    bool isDailyBonusActivated() const;
    /// Without `num`, counts one more claim. (0, 0) activates the bonus.
    void saveDailyBonusDateAndNum(int date, std::optional<int> num = std::nullopt);

    void saveWordsTryNumAdd();
    void saveWordsTryNum(int num);
    void saveSectionsTryNumAdd();
    void saveSectionsTryNum(int num);
    void savePassLevelCountIncreased();
    void saveChallengePassCountIncreased();

protected:
    void load();
};

}  // namespace glyphora
