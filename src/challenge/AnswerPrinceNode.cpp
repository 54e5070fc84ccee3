/*
 * Plays the challenge level on the shared grid, with the prince as the picture of the lives left.
 * Words, hints, lives and the revive count go through the save manager, and a new prince is built
 * from the stored lives. A found answer lifts him and a wrong word costs a life; once the lives
 * are gone, checkDefeat chooses between the revive offer and the end of the level. The prince's
 * moves and the offer are each given a callback from holdLevelEnd, which lets go of the level's
 * end.
 */
#include "challenge/AnswerPrinceNode.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/DesktopLayer.h"
#include "core/LiteralValue.h"
#include "core/Log.h"
#include "level/GamingManager.h"
#include "level/Praise.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/GameCareerManager.h"
#include "player/Lang.h"
#include "player/Library.h"
#include "player/SaveManager.h"
#include "screen/UIManager.h"

namespace glyphora {
namespace {

/// On the first so many days of the challenge the prince asks to be dragged.
constexpr std::size_t kDaysOfDragTip = 3;

/// The answers through a cell, each with the cell's place in it, as literal-table text.
std::string describeOwners(const Crossword& crossword, CellPosition position) {
    // Yields a list with the keys 1, 2 and so on, one entry for each answer through the cell.
    LiteralValue owners = LiteralValue::table();
    for (const std::string& word : crossword.cellAt(position).owners) {
        const std::vector<CellPosition> cells = crossword.cellsOf(word);
        LiteralValue owner = LiteralValue::table();
        owner.set("answer", word);
        // The index counts from 1: a cell found at offset 2 of its answer is given as 3.
        owner.set("index", static_cast<int>(std::ranges::find(cells, position) - cells.begin()) + 1);
        owners.set(owners.size() + 1, owner);
    }
    return transformTableToStr(owners);
}

}  // namespace

void AnswerPrinceNode::initView() {
    cclog("prince node current chapter:" + std::to_string(level().ChapterID));
    GridNode::initView();
    createPrinceNode(true);
    // The save has to come before the test, because the help opens only when the stored value is 1
    // right after it.
    saveManager().saveChallengeHelpDidShow();
    if (saveManager()._tChallengeHelpDidShow == 1) {
        uiManager().showDialogByName(screens::HowToPlayInCalendarDialog);
        playEffect(strSoundButton1);
    }
    gameCareerManager().firstChallenge();
}

void AnswerPrinceNode::refreshTheme() {
    GridNode::refreshTheme();
    cclog(fmt::format("willScale>>{}", getCells().getScale()));
}

// Replaces a prince that is already there. The new one takes its lives from the save, so they have
// to be stored before this call. Only the first prince of the level may give the drag tip, not one
// that comes back by a revive.
void AnswerPrinceNode::createPrinceNode(bool first) {
    if (_skeletonNode) _skeletonNode->removeFromParent();
    _skeletonNode =
        addChild(std::make_unique<Prince>(getPanel().getContentSize(), saveManager()._tChallengeLifeValue),
                 kZorder::kPrinceLayer);
    _skeletonNode->dropIn([this, first] {
        // The cap lies one above the limit, so it can still tell too many days from just enough.
        // Two stored results give 2 and the tip is spoken; ten give 4, which is more than 3, and
        // he stays silent.
        const std::size_t days = std::min(saveManager()._tChallengeHistoryResult.size(), kDaysOfDragTip + 1);
        cclog(fmt::format("history count>{}", days));
        if (first && days <= kDaysOfDragTip) _skeletonNode->princeSay(lang("LANG_TRY_TO_DRAG_ME"));
    });
}

bool AnswerPrinceNode::onTouchBegin(Vec2 point) {
    // Under the super hint's mask no drag begins, yet the touch is still taken.
    if (!board().isSuperHintMaskShowed()) _skeletonNode->beginDrag(point);
    return true;
}

void AnswerPrinceNode::onTouchEnded(Vec2 point) {
    // The same touch serves for dragging the prince and for tapping a cell. Only when endDrag
    // reports no drag is the cell under the point looked up.
    const bool isTap = !_skeletonNode->endDrag();
    cclog(fmt::format("onTouchEnded...{}", isTap));
    if (!isTap) return;
    cclog(fmt::format("touch x:{} y:{}", point.x, point.y));
    if (const auto cell = getCells().cellUnder(point)) {
        cclog("onTouchImageClicked:" + cell->key());
        onTouchImageClicked(*cell);
    }
}

GridNode::SavedPlay AnswerPrinceNode::loadPlay() const {
    const SaveManager& save = saveManager();
    // The order is that of the fields in SavedPlay: words, cell keys, combo. storeWords and
    // storeHints write the same three values.
    return {save._tCurChallengeAnswersWords, save._tCurChallengeAnswersWordsLetterStates,
            save._nCurChallengeSectionComboCorrectNum};
}

void AnswerPrinceNode::logRestoredPlay(const SavedPlay& play) const {
    for (const std::string& word : play.words) {
        cclog("showSavedWords" + word);
        for (const auto& [position, cell] : getCrossword().cells())
            cclog("*****" + describeOwners(getCrossword(), position));
    }
    cclog("show saved hint >>>" + transformTableToStr(LiteralValue::list(play.cellKeys)));
    GridNode::logRestoredPlay(play);
}

void AnswerPrinceNode::storeWords(const std::vector<std::string>& words, int combo) {
    saveManager().saveCurChallengeSectionAnswersWords(words);
    saveManager().saveCurChallengeSectionComboCorrectNum(combo);
}

void AnswerPrinceNode::storeHints(const std::vector<std::string>& cellKeys) {
    saveManager().saveCurChallengeSectionAnswersWordsLetterStates(cellKeys);
}

bool AnswerPrinceNode::recognisesExtraWords() const {
    return areExtraWordsUnlocked();
}

void AnswerPrinceNode::onAnswerFound(int combo) {
    // A combo without praise gives null, and then he only rises. The text follows the language,
    // but the voice is played only with the English library.
    if (const Praise* praise = praiseFor(combo)) {
        _skeletonNode->princeSay(lang(praise->textKey));
        if (currentLibrary() == Language::EN) playEffect(praise->voice);
        if (praise->isHighest()) gameCareerManager().firstExcellent();
    }
    _skeletonNode->rise(holdLevelEnd());
}

void AnswerPrinceNode::onWrongWord() {
    // The count stops at 0. From three lives he calls for help, from two he says the other line
    // because one is left, and from one he says nothing.
    const int lives = std::max(0, saveManager()._tChallengeLifeValue - 1);
    saveManager().saveChallengeLifeValue(lives);
    _skeletonNode->princeLoseLife(holdLevelEnd());
    if (lives > 0) _skeletonNode->princeSay(lang(lives == 1 ? "LANG_OH_NO" : "LANG_HELP_HELP"));
    playEffect(strSoundBalloonExplosion);
}

bool AnswerPrinceNode::checkDefeat() {
    if (!gamingManager().isOutOfLives()) return false;
    // With a maximum of 1 the first defeat brings the offer. A revive raises the count to 1, so
    // the next defeat ends the level.
    const bool mayRevive =
        saveManager()._tChallengeContinueTimes < tableConstant().CONST_CALENDAR_CONTINUE_PLAY_TIMES_MAX;
    mayRevive ? showContinueDialog() : gameOver();
    // Both ways out count as a defeat dealt with, even while the offer is still waiting for its
    // answer.
    return true;
}

void AnswerPrinceNode::showContinueDialog() {
    // Both answers share these steps and differ only in the method they run. The level's end stays
    // held while the offer is open and is released before that method is called.
    const auto outcome = [this, release = holdLevelEnd()](void (AnswerPrinceNode::*act)()) -> Callback {
        return whileAlive([this, release, act] {
            release();
            // A session switch closes the offer too, and that ends nothing.
            if (board().isPlaying()) (this->*act)();
        });
    };
    uiManager().showDialogByName(screens::ContinuePlayDialog,
                                 {.okCallBack = outcome(&AnswerPrinceNode::revive),
                                  .cancelCallBack = outcome(&AnswerPrinceNode::gameOver)});
}

void AnswerPrinceNode::revive() {
    SaveManager& save = saveManager();
    // The lives are stored first, because createPrinceNode reads them for the new prince.
    save.saveChallengeLifeValue(SaveManager::kLivesPerDay);
    createPrinceNode(false);
    // Only an accepted offer is counted; declining one leaves the number as it is.
    save.saveChallengeContinueTimes(save._tChallengeContinueTimes + 1);
    cst::helpFunc().trackEventCust("reviveChallengeLevel", "revive", "ChallengeMode", "1");
}

void AnswerPrinceNode::gameOver() {
    endLevel();
    uiManager().showDialogByName(screens::WinChallengeDialog);
}

void AnswerPrinceNode::onCleared() {
    gamingManager().getWinReward();
    // The result comes first: its bar grows from the day's count as it was before this clear.
    uiManager().showDialogByName(screens::WinChallengeDialog);
    saveManager().saveChallengeChapterSectionInfos(gamingManager().getCurChallengeNextChapterSectionIDs());
}

}  // namespace glyphora
