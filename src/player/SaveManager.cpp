/*
 * Joins the separate sides of the player's state where one depends on another: loading them in
 * order, and moving on to a level together with its themes and extra words. The language must be
 * settled before loadSavings, since the per-language keys are built from it.
 */
#include "player/SaveManager.h"

#include "player/FinanceManager.h"
#include "player/Library.h"

namespace glyphora {

void SaveManager::clearCache() {
    reset<Preferences, AccountState, Progress, FeatureState, ThemeState, ExtraWordsState, ChallengeState,
          PlayCounters, DayState, TuningState>();
    _lastRandomNum = 1;
}

void SaveManager::loadSavings() {
    Preferences::load();
    AccountState::load();
    Progress::load();
    FeatureState::load();
    ThemeState::load();
    ExtraWordsState::load();
    // Needs the current level that Progress::load has just set; ThemeState::load likewise relies
    // on the furthest one.
    loadExtraWordsOf(normalLevel(_nCurSectionID));
    ChallengeState::load();
    PlayCounters::load();
    DayState::load();
    TuningState::load();
    financeManager().load(_initCoinNum);
}

void SaveManager::unlockNextSection(const std::optional<ChapterSectionIDs>& ids, bool force) {
    if (ids) {
        setCurrentLevel(*ids);
    } else {
        savePassAllChapterSections(true);
    }
    // The current level is a hidden one here and must not become the furthest. The unlocked themes
    // depend on the furthest level alone, so they need no update.
    if (_nHiddenMode) return;
    if (force || isCurrentLevelBeyondFurthest()) {
        makeCurrentLevelFurthest();
        checkSaveAllUIActivedStateYes(force);
    }
    saveUnlockedThemeIDs();
}

void SaveManager::saveChapterSectionInfos(const std::optional<ChapterSectionIDs>& ids, bool force) {
    unlockNextSection(ids, force);
    loadExtraWordsOf(normalLevel(_nCurSectionID));
}

void SaveManager::saveChallengeChapterSectionIDs(const ChapterSectionIDs& ids) {
    const SectionInfo* level = findLevel(kType::kMode::kChallenge, ids.sectionID);
    // An unknown ID leaves both the stored challenge level and the extra words as they were.
    if (!level) return;
    storeChallengeLevel(ids);
    loadExtraWordsOf(*level);
}

}  // namespace glyphora
