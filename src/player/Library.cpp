/*
 * Chooses the tables, thresholds and levels that belong to the current word library, by adding the
 * library's flag to a table's base name. The library is asked for at each call, so results follow
 * a change of language, and references should not be kept across one. Normal levels and chapters
 * are indispensable, and their absence throws; challenge and crossword tables are optional and
 * come back as null. The searches for levels and crosswords build on these table functions.
 */
#include "player/Library.h"

#include <fmt/core.h>

#include "core/Log.h"
#include "data/LevelTables.h"
#include "engine/Files.h"
#include "player/SaveManager.h"

namespace glyphora {
namespace {

/// The last level of each crossword table but the last.
constexpr int kCrosswordTableEnds[] = {107003, 113612, 120306};

// The default argument is evaluated at each call, not once, so it names the library in force at
// that time.
std::string tableName(std::string_view base, Language library = currentLibrary()) {
    return fmt::format("{}{}", base, flagOf(library));
}

LevelTables& levelTables() {
    return LevelTables::getInstance();
}

template <class T>
const T& required(const T* found, std::string_view what) {
    if (!found) throw engine::ResourceError(fmt::format("the word library lacks {}", what));
    return *found;
}

}  // namespace

Language currentLibrary() {
    return saveManager()._strLanguageLibTypeFlag;
}

const SectionTable& tableNormalModeSection() {
    return tableNormalModeSection(currentLibrary());
}

const SectionTable& tableNormalModeSection(Language library) {
    return required(levelTables().sections(tableName("TableNormalModeSection", library)), "its levels");
}

const ChapterTable& tableNormalModeChapter() {
    return required(levelTables().chapters(tableName("TableNormalModeChapter")), "its chapters");
}

const CrossSectionTable* tableNormalModeCrossSection(int sectionID) {
    // Counts the ends that lie before the level. Level 107003 has passed none and is in table 1,
    // 107004 is in table 2, and anything above 120306 is in table 4. A new table needs its
    // predecessor's last level added to the array.
    const auto number =
        1 + std::ranges::count_if(kCrosswordTableEnds, [&](int end) { return sectionID > end; });
    return levelTables().crossSections(tableName(fmt::format("TableCrossSection{}", number)));
}

bool libraryHasChallenge() {
    return currentLibrary() != Language::GE;
}

bool isDailyChallengeOpen() {
    return libraryHasChallenge() &&
           saveManager()._nSectionID >= valueByPlatform(tableConstant().CONST_CALENDAR_ACTIVED_SECTION_ID);
}

const ChapterTable* tableChallengeModeChapter() {
    return libraryHasChallenge() ? levelTables().chapters(tableName("TableChallengeModeChapter")) : nullptr;
}

const SectionTable* tableChallengeModeSection() {
    return libraryHasChallenge() ? levelTables().sections(tableName("TableChallengeModeSection")) : nullptr;
}

const CrossSectionTable* tableChallengeModeCrossSection() {
    return libraryHasChallenge() ? levelTables().crossSections(tableName("TableChallengeCrossSection"))
                                 : nullptr;
}

bool areExtraWordsUnlocked() {
    return saveManager()._nSectionID >= forLibrary(tableConstant().CONST_EXTRA_WORD_ACTIVED_SECTION_ID);
}

const std::vector<HowToPlayInfo>& tableHowToPlay() {
    return forLibrary(tables().TableHowToPlay);
}

const HowToPlayInfo* tutorialDueAt(int sectionID) {
    const HowToPlayInfo* row = rowAt(tableHowToPlay(), saveManager()._nCurHowID);
    // Only the next row is looked at, so tutorials come in table order and one for another level
    // holds back those behind it. Past the last row there is nothing due.
    return row && row->SectionID == sectionID ? row : nullptr;
}

const SectionInfo* findLevel(kType::kMode mode, int sectionID) {
    const SectionTable* table =
        mode == kType::kMode::kChallenge ? tableChallengeModeSection() : &tableNormalModeSection();
    // Null covers both a library without challenge levels and an unknown ID. A missing table of
    // normal levels does not get this far, because fetching it throws.
    return table ? table->find(sectionID) : nullptr;
}

const CrossSectionInfo* findCrossword(kType::kMode mode, int sectionID) {
    const CrossSectionTable* table = mode == kType::kMode::kChallenge
                                         ? tableChallengeModeCrossSection()
                                         : tableNormalModeCrossSection(sectionID);
    return table ? table->find(sectionID) : nullptr;
}

const SectionInfo& normalLevel(int sectionID) {
    return required(tableNormalModeSection().find(sectionID), fmt::format("the level {}", sectionID));
}

std::optional<ChapterSectionIDs> levelAfter(const SectionInfo& level) {
    const ChapterTable& chapters = tableNormalModeChapter();
    if (const ChapterInfo* chapter = chapters.find(level.ChapterID)) {
        // From index 4 of chapter 7 this tries index 5 of the same chapter. If there is none, the
        // search below takes the first level of chapter 8, so chapter IDs must run without gaps
        // and a chapter must not be empty.
        if (const int* next = rowAt(chapter->SectionIDs, level.SectionIndex + 1)) {
            return ChapterSectionIDs{.chapterID = chapter->ID, .sectionID = *next};
        }
    }
    if (const ChapterInfo* chapter = chapters.find(level.ChapterID + 1)) {
        return ChapterSectionIDs{.chapterID = chapter->ID, .sectionID = chapter->SectionIDs.front()};
    }
    return std::nullopt;
}

std::optional<ChapterSectionIDs> randomHiddenLevel() {
    const auto [start, finish] = forLibrary(tableConstant().CONST_HIDDEN_LEVEL_RANGE);
    std::vector<int> candidates;
    for (const SectionInfo& level : tableNormalModeSection()) {
        // Both ends belong to the range. Collecting the levels that exist allows for gaps: in a
        // range from 900 to 905 with levels 901 and 904, one of those two is drawn.
        if (level.ID >= start && level.ID <= finish) candidates.push_back(level.ID);
    }
    if (candidates.empty()) {
        cclog(fmt::format("No hidden level can be drawn: there is no level from {} to {}", start, finish));
        return std::nullopt;
    }
    // The level is given the chapter ID for hidden levels, not the one in its own row.
    return ChapterSectionIDs{.chapterID = nHiddenLevelChapterID, .sectionID = randomItem(candidates)};
}

}  // namespace glyphora
