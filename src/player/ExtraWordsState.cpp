/*
 * Stores the progress of the extra-words jar and, under a separate key for each level, the
 * positions of the words still to be found. `load` restores the jar, while `loadExtraWordsOf` must
 * run for a level before its remaining positions can be used, because a single list in memory
 * serves whichever level was loaded last.
 */
#include "player/ExtraWordsState.h"

#include <fmt/core.h>

#include "core/LiteralValue.h"
#include "core/StoredValues.h"
#include "data/Tables.h"
#include "player/StoredFields.h"

namespace glyphora {
namespace {

// For a level with ID 12 the name is "section_12_ExtraIndexes", which is then made specific to the
// language.
std::string recordKeyOf(const SectionInfo& level) {
    return perLanguageKey(fmt::format("section_{}_ExtraIndexes", level.ID));
}

}  // namespace

void ExtraWordsState::saveCurExtraAddCollect() {
    setStr(perLanguageKey("curExtraWordsCollectNum"), ++_nCurExtraWordsCollectNum);
}

void ExtraWordsState::saveCurExtraInfos(int id, int collectNum) {
    setStr(perLanguageKey("curExtraRewardID"), _nCurExtraRewardID = id);
    setStr(perLanguageKey("curExtraWordsCollectNum"), _nCurExtraWordsCollectNum = collectNum);
}

void ExtraWordsState::saveCurSectionExtraWordsRemainIndexes(const SectionInfo& level,
                                                            const std::vector<int>& positions) {
    LiteralValue record = LiteralValue::list(_tCurSectionExtraWordsIndexes = positions);
    record.set("versionID", level.VersionID);
    setStr(recordKeyOf(level), transformTableToStr(record));
}

void ExtraWordsState::load() {
    // The jar's step counts from 1, so 0 is not accepted as a stored step.
    _nCurExtraRewardID = readNumber(perLanguageKey("curExtraRewardID"),
                                    {.fallback = tableConstant().CONST_INITIAL_EXTRA_ID, .min = 1});
    _nCurExtraWordsCollectNum = readNumber(perLanguageKey("curExtraWordsCollectNum"));
}

void ExtraWordsState::loadExtraWordsOf(const SectionInfo& level) {
    const auto stored = readIntList(recordKeyOf(level));
    // Walking the level's own words drops the positions that a content update has left without one.
    _tCurSectionExtraWordsIndexes.clear();
    for (int position = 1; position <= std::ssize(level.ExtraWords); ++position) {
        // With nothing stored, all the words are still to be found; an empty stored list leaves
        // none. For a level of three words, a stored 2 and 5 become just 2. The result is in
        // ascending order and without duplicates.
        if (!stored || contains(*stored, position)) _tCurSectionExtraWordsIndexes.push_back(position);
    }
}

}  // namespace glyphora
