#pragma once

#include <optional>
#include <vector>

#include "core/Definitions.h"
#include "data/Tables.h"

// The tables of the word library in force.
namespace glyphora {

Language currentLibrary();

template <class T>
const T& forLibrary(const PerLanguage<T>& values) {
    return values[currentLibrary()];
}

/// Theme names and achievements follow the library, not the interface language.
inline const std::string& forLibrary(const LanguageText& text) {
    return text.in(currentLibrary());
}

/// Every library has these two. They throw `engine::ResourceError` when the table cannot be read.
const SectionTable& tableNormalModeSection();
const SectionTable& tableNormalModeSection(Language library);
const ChapterTable& tableNormalModeChapter();
/// The one of the library's crossword tables that holds the level; null when there is none.
const CrossSectionTable* tableNormalModeCrossSection(int sectionID);

/// The German library has no daily challenge, and its three tables are null.
bool libraryHasChallenge();
/// The library has one, and the player has come far enough for it.
bool isDailyChallengeOpen();
const ChapterTable* tableChallengeModeChapter();
const SectionTable* tableChallengeModeSection();
const CrossSectionTable* tableChallengeModeCrossSection();

/// The player has come far enough for the jar of extra words.
bool areExtraWordsUnlocked();

const std::vector<HowToPlayInfo>& tableHowToPlay();
/// The player's next tutorial, if it belongs to that level; else null.
const HowToPlayInfo* tutorialDueAt(int sectionID);

/// Null when the library has no such level.
const SectionInfo* findLevel(kType::kMode mode, int sectionID);
const CrossSectionInfo* findCrossword(kType::kMode mode, int sectionID);
/// A normal level whose ID came from the tables or from the loaded state.
const SectionInfo& normalLevel(int sectionID);
/// The normal level that follows, in its chapter or the next. Nothing after the library's last.
std::optional<ChapterSectionIDs> levelAfter(const SectionInfo& level);
/// Any level of the library's hidden range. A range without a level gives nothing and a diagnostic line.
std::optional<ChapterSectionIDs> randomHiddenLevel();

}  // namespace glyphora
