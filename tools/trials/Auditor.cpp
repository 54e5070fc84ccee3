/*
 * Checks the state of a running game and returns the first fault it meets, or nothing. Diagnostic
 * lines come first, then the saved balance, progress and words, and the challenge last. The count
 * of lines read and the furthest level of each library are kept between calls, so an Auditor has
 * to stay with one player.
 */
#include "trials/Auditor.h"

#include <algorithm>
#include <utility>

#include "player/Library.h"
#include "player/SaveManager.h"

namespace trials {
namespace {

using namespace glyphora;
using kType::kMode;

bool areAnswersOf(const std::vector<std::string>& words, kMode mode, int level) {
    if (words.empty()) return true;
    const CrossSectionInfo* layout = findCrossword(mode, level);
    const Crossword crossword = layout ? Crossword(layout->position) : Crossword();
    return std::ranges::all_of(words, [&](const std::string& word) { return crossword.isAnswer(word); });
}

std::optional<std::string> findChallengeFault(const SaveManager& save) {
    if (!areAnswersOf(save._tCurChallengeAnswersWords, kMode::kChallenge, save._nChallengeSectionID))
        return "the challenge keeps another level's words";
    if (save._tChallengeLifeValue < 0 || save._tChallengeLifeValue > SaveManager::kLivesPerDay)
        return "the lives are out of range";
    for (const auto& [day, cleared] : save._tChallengeHistoryResult) {
        if (cleared > SaveManager::kChapterCount) return "a day counts too many challenges";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Auditor::findFault(pilot::Pilot& game) {
    const std::vector<std::string>& lines = game.device().diagnostics().lines();
    // A reported line is not counted as read, so another call would report it again.
    for (; _nLinesRead < lines.size(); ++_nLinesRead) {
        if (lines[_nLinesRead].find("cannot be used") != std::string::npos) return lines[_nLinesRead];
    }
    // The saved state is not loaded until the splash screen is over.
    if (game.session() == kType::kSession::kSplash) return std::nullopt;

    const SaveManager& save = saveManager();
    if (game.coins() < 0) return "the balance is negative";
    // The new level is stored while the old one is compared: 12 followed by 11 is a fault, 12
    // followed by 12 is not. With an entry for each library, a change of language is no step back.
    if (std::exchange(_tFurthestLevels[currentLibrary()], save._nSectionID) > save._nSectionID)
        return "the furthest level has moved back";
    if (!areAnswersOf(save._tCurAnswersWords, kMode::kNormal,
                      save._nHiddenMode ? save._nHiddenSectionID : save._nSectionID)) {
        return "the level in progress keeps another level's words";
    }
    return findChallengeFault(save);
}

}  // namespace trials
