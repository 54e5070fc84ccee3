/*
 * Gives the shared grid the rules of a normal level: where its progress is loaded and stored, when
 * wrong words bring an advertisement, and what a clear leads to. Progress lives in the save
 * manager, while the count of wrong words lives only in this node.
 */
#include "board/AnswerNode.h"

#include <fmt/core.h>

#include "board/DesktopLayer.h"
#include "core/Log.h"
#include "level/Controls.h"
#include "level/GamingManager.h"
#include "online/Advertising.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/Library.h"
#include "player/SaveManager.h"
#include "screen/UIManager.h"

namespace glyphora {
namespace {

void drawHiddenLevel() {
    cst::helpFunc().trackEventCust("enterHiddenLevel", "over", "HiddenLevelMode", "1");
    // With no hidden level to draw, the save stays as it is.
    if (const auto hidden = randomHiddenLevel()) saveManager().saveHiddenLevelSection(*hidden);
}

}  // namespace

void AnswerNode::initView() {
    cclog(fmt::format("answernode capterID:{} sectionid:{}", saveManager()._nCurChapterID, level().ID));
    GridNode::initView();
}

void AnswerNode::initContrl() {
    getCells().setTapHandler([this](CellPosition position, engine::TouchEvent event) {
        // Any touch on a cell interrupts the guide, but only a finished one counts as a tap.
        board().interruptGuide();
        if (event == engine::TouchEvent::kEnded) onTouchImageClicked(position);
    });
}

GridNode::SavedPlay AnswerNode::loadPlay() const {
    const SaveManager& save = saveManager();
    // An empty play starts the grid afresh. Below, the combo is restored only on the furthest
    // level and is 0 elsewhere.
    if (!save.keepsLevelInProgress()) return {};
    return {.words = save._tCurAnswersWords,
            .cellKeys = save._tCurAnswersWordsLetterStates,
            ._nComboCorrectNum = save.isPlayingFurthestLevel() ? save._nCurSectionComboCorrectNum : 0};
}

void AnswerNode::storeWords(const std::vector<std::string>& words, int combo) {
    saveManager().saveCurSectionAnswersWords(words);
    saveManager().saveCurSectionComboCorrectNum(combo);
}

void AnswerNode::storeHints(const std::vector<std::string>& cellKeys) {
    saveManager().saveCurSectionAnswersWordsLetterStates(cellKeys);
}

void AnswerNode::onAnswerFound(int combo) {
    _nComboErrorNum1 = 0;
    if (Controls* hud = controls()) hud->showFloatNode(combo, holdLevelEnd());
}

void AnswerNode::onWrongWord() {
    constexpr auto placement = kType::kADSPosition::errorCountSwitch;
    // With a limit of 3, the third wrong word in a row asks for the advertisement, and the count
    // starts again from 0.
    if (++_nComboErrorNum1 < saveManager()._ADSInfo->number(placement)) return;
    _nComboErrorNum1 = 0;
    showInterADS(placement);
}

void AnswerNode::onCleared() {
    // The dialog comes first: it describes the level just played, and reads that from the saved state.
    uiManager().showDialogByName(screens::WinDialog, {.result = gamingManager().getWinReward()});
    // Worked out before the save is cleaned and moved on, since both change the state that
    // describes the level just played.
    const std::optional<ChapterSectionIDs> next = gamingManager().getCurNextChapterSectionIDs();
    saveManager().cleanInfos();
    saveManager().saveChapterSectionInfos(next);
    // Nothing follows the last level, so a random hidden one is drawn instead.
    if (!next) drawHiddenLevel();
}

}  // namespace glyphora
