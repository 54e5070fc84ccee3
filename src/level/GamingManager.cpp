/*
 * Holds the level in play and decides what follows from it: its theme, the coins for winning it
 * and the level after it. initData() comes first, since the theme, the reward and the next level
 * are all worked out from the level it finds; clearCache() ends that. The player's choices and
 * progress stay in the save manager and are read afresh at each question. toCurNextSection() is
 * the way out of a level and ends in a change of session or, after the last level, in a dialog.
 */
#include "level/GamingManager.h"

#include "core/Helpers.h"
#include "online/Advertising.h"
#include "online/EventLog.h"
#include "player/FinanceManager.h"
#include "player/Lang.h"
#include "player/Library.h"
#include "player/SaveManager.h"
#include "screen/SceneManager.h"
#include "screen/UIManager.h"

namespace glyphora {
namespace {

using kType::kMode;
using kType::kSession;

/// A challenge level's number within its difficulty.
int puzzleNumber(int sectionID) {
    // The thousands stand for the difficulty: 2014 and 3014 are both number 14.
    return sectionID % 1000;
}

}  // namespace

void GamingManager::initData(const ChapterSectionIDs& level) {
    _kMode = level.mode;
    _pSectionInfo = findLevel(level.mode, level.sectionID);
    // Mode, level and start time are set before the log and the advertising are called, as those
    // calls are given no level of their own.
    _fStartTime = deviceTime();
    EventLog::getInstance().postStartSection();
    checkBannerADSDisplayState();
    preloadRewardVideoAtLevelStart();
}

void GamingManager::loadThemeSheets() {
    _themeSheets = SheetSet(themeSheetSet(effectiveThemeID()));
}

void GamingManager::clearCache() {
    // From here on winReward() and the two lookups of the next level must not be called, for they
    // use this pointer unchecked.
    _pSectionInfo = nullptr;
    _kMode = kMode::kNone;
    _kMoment = kType::kMoment::kNone;
    _pDesktopLayer = nullptr;
    _pDesktopUILayer = nullptr;
    _fStartTime = 0;
    _themeSheets = {};
}

bool GamingManager::isOutOfLives() const {
    return isChallenge() && saveManager()._tChallengeLifeValue <= 0;
}

int GamingManager::effectiveThemeID() const {
    const int chosen = saveManager()._nCurThemeID;
    // A choice of 0 means the level's own theme: 0 in a level with theme 3 gives 3, while 5 gives
    // 5 everywhere. With no level, 0 itself comes back.
    return chosen == 0 && _pSectionInfo ? _pSectionInfo->ThemeID : chosen;
}

void GamingManager::setCurThemeID(int themeID) {
    // Effective themes are compared, not choices: going from 0 to 3 in a level whose theme is 3
    // saves the choice but reloads no sheets.
    const int before = effectiveThemeID();
    saveManager().saveCurThemeID(themeID);
    // Outside a level the choice is only saved.
    if (!_pDesktopLayer) return;
    // The same theme may have a new background.
    if (effectiveThemeID() == before) return _pDesktopLayer->refreshTheme();
    // themedFrame() already names frames of the new theme, so its sheets must be in before either
    // layer refreshes.
    loadThemeSheets();
    _pDesktopLayer->refreshTheme();
    if (_pDesktopUILayer) _pDesktopUILayer->refreshTheme();
    AudioManager::getInstance().playThemeMusic(effectiveThemeID());
}

std::optional<int> GamingManager::winReward() const {
    if (!isChallenge() && saveManager()._nHiddenMode) {
        const int coins = tables().TableConstant.CONST_HIDDEN_LEVEL_REWARDS;
        return coins > 0 ? std::optional(coins) : std::nullopt;
    }
    const SectionInfo& furthest = saveManager().getFurthestLevel();
    // With level 40 of chapter 4 as the furthest, 40 pays, 39 does not, and any level of chapter 5
    // does. The answer follows the save, so moving the furthest level on before asking can change
    // it. Challenges skip this test and pay on each win.
    const bool isFirstClear =
        _pSectionInfo->ChapterID > furthest.ChapterID || _pSectionInfo->ID == furthest.ID;
    if (!_pSectionInfo->FirstReward || !(isChallenge() || isFirstClear)) return std::nullopt;
    return _pSectionInfo->FirstReward->coin;
}

// Credits and logs the coins on each call and keeps no note of it, so call it once per win. False
// means there was no reward.
bool GamingManager::getWinReward() {
    const std::optional<int> coins = winReward();
    if (!coins) return false;
    financeManager().addValueByFinanceType(kType::kFinance::kCoin, *coins);
    EventLog::getInstance().postAddCoin(kType::kGetGoldType::overLevel, *coins);
    return true;
}

std::optional<ChapterSectionIDs> GamingManager::getCurNextChapterSectionIDs() const {
    return saveManager()._nHiddenMode ? std::nullopt : levelAfter(*_pSectionInfo);
}

std::optional<ChapterSectionIDs> GamingManager::getCurChallengeNextChapterSectionIDs() const {
    const ChapterInfo* next = tableChallengeModeChapter()->find(_pSectionInfo->ChapterID + 1);
    if (!next) return std::nullopt;
    std::vector<int> candidates = next->SectionIDs;
    // The next difficulty must not repeat the puzzle number just played: after 2014, a choice of
    // 3013, 3014 and 3015 loses 3014. The list is a copy, so the table stays whole.
    std::erase_if(candidates, [this](int id) { return puzzleNumber(id) == puzzleNumber(_pSectionInfo->ID); });
    if (candidates.empty()) return std::nullopt;
    return ChapterSectionIDs{_kMode, next->ID, randomItem(candidates)};
}

void GamingManager::toCurNextSection() {
    if (!_pSectionInfo) return;
    if (isChallenge()) return toNextChallenge();
    if (saveManager()._nHiddenMode) {
        // Goes to whichever hidden level the save names; nothing here moves that number on.
        return sceneManager().gotoSession(
            kSession::kGaming, {kMode::kNormal, nHiddenLevelChapterID, saveManager()._nHiddenSectionID});
    }
    if (const auto next = getCurNextChapterSectionIDs())
        return sceneManager().gotoSession(kSession::kGaming, *next);
    uiManager().showDialogByName(screens::AlertDialog,
                                 {.content = lang("LANG_ALL_SECTIONS_PASS_DESC"),
                                  .okCallBack = [] { sceneManager().gotoSession(kSession::kMain); },
                                  .singleButton = true},
                                 kZorder::kTranslateLayer);
}

void GamingManager::toNextChallenge() {
    // Without lives, after the last difficulty or with no other puzzle to pick, the calendar opens
    // instead.
    const auto next = isOutOfLives() ? std::nullopt : getCurChallengeNextChapterSectionIDs();
    if (!next) return sceneManager().gotoSession(kSession::kCalendar);
    // The pick is random, so it is saved before the change of session; the save and the level
    // played then agree.
    saveManager().saveChallengeChapterSectionIDs(*next);
    sceneManager().gotoSession(kSession::kGaming, *next);
}

std::string themedFrame(const std::string& file) {
    return themeFrame(gamingManager().effectiveThemeID(), file);
}

}  // namespace glyphora
