#pragma once

#include <vector>

#include "data/LevelRows.h"

namespace glyphora {

/// The extra-words jar, and the extra words that the current level still holds. Each language has its own.
class ExtraWordsState {
public:
    int _nCurExtraRewardID = 1;  ///< The jar's step, a row of `TableExtraWordsReward`.
    int _nCurExtraWordsCollectNum = 0;
    /// The positions, from 1, in the current level's `ExtraWords` of the words not found yet.
    std::vector<int> _tCurSectionExtraWordsIndexes;

    void saveCurExtraAddCollect();
    void saveCurExtraInfos(int id, int collectNum);
    /// `level` is the one in play, of either mode.
    void saveCurSectionExtraWordsRemainIndexes(const SectionInfo& level, const std::vector<int>& positions);

protected:
    void load();
    void loadExtraWordsOf(const SectionInfo& level);
};

}  // namespace glyphora
