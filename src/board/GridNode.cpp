/*
 * Runs the play on the answer grid: it restores saved progress, judges stroked words, reveals
 * answers and hints, handles taps on cells and decides when the level is over. The crossword
 * records what is found, and the cell field shows it. A new answer goes through findAnswer and a
 * hint through superHintNextLetter, and either may complete crossing words. Animations and dialogs
 * take a hold on the level's end, and update looks for that end only once the animations are over.
 */
#include "board/GridNode.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "board/DesktopLayer.h"
#include "common/Milestone.h"
#include "core/Date.h"
#include "core/Helpers.h"
#include "core/LiteralValue.h"
#include "core/Log.h"
#include "level/Controls.h"
#include "level/GamingManager.h"
#include "level/HintCost.h"
#include "online/EventLog.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/FinanceManager.h"
#include "player/Lang.h"
#include "player/Library.h"
#include "player/SaveManager.h"
#include "screen/NoticeManager.h"
#include "screen/UIManager.h"

namespace glyphora {
namespace {

constexpr float kPanelSideMargin = 70;
/// From one cell of a word to the next, in every animation that runs along it.
constexpr float kCellStagger = 0.1f;
constexpr float kRevealTime = 0.8f;
/// A word that other reveals complete waits for them.
constexpr float kCompletionDelay = 0.5f;
constexpr int kNudgeSeconds = 5;

void showNotice(std::string_view key) {
    NoticeManager::getInstance().showStaticNotice(lang(key));
}

/// Three places in a list of `count`, as far as the list allows all different. Where it runs short, a pick
/// falls on the first item.
std::array<std::size_t, 3> drawThreeDifferent(std::size_t count) {
    std::array<std::size_t, 3> picks{};
    for (std::size_t pick = 0; pick < std::min(count, picks.size()); ++pick) {
        // The redraw comes to an end, because a place is drawn only while fewer values are taken
        // than the list has. With two items, the first two places hold both and the third stays 0.
        const auto drawn = std::span(picks).first(pick);
        do {
            picks[pick] = getRandomNumBetween(0, static_cast<int>(count) - 1);
        } while (std::ranges::find(drawn, picks[pick]) != drawn.end());
    }
    return picks;
}

}  // namespace

const SectionInfo& GridNode::level() const {
    return _board.getLevel();
}

Controls* GridNode::controls() const {
    return _board.getControls();
}

// Building

void GridNode::initData() {
    // The crossword must stand before saved words and hints are replayed into it, and the replay
    // must be done before initView builds the cells. Without a layout the crossword stays as it
    // was constructed.
    if (const CrossSectionInfo* layout = findCrossword(gamingManager()._kMode, level().ID)) {
        _crossword = Crossword(layout->position);
    }
    _extraWords = {level().ExtraWords, saveManager()._tCurSectionExtraWordsIndexes};
    saveManager().saveCurSectionExtraWordsRemainIndexes(level(), _extraWords.pending);
    _play = loadPlay();
    showSavedWords();
    showSavedHintLetter();
}

void GridNode::showSavedWords() {
    // Goes straight to the crossword and not through findAnswer, which would animate the words,
    // raise the combo and store them a second time.
    for (const std::string& word : _play.words) _crossword.find(word);
}

void GridNode::showSavedHintLetter() {
    for (const std::string& key : _play.cellKeys) {
        if (const auto position = _crossword.cellOfKey(key)) _crossword.hint(*position);
    }
}

void GridNode::logRestoredPlay(const SavedPlay& play) const {
    for (const std::string& key : play.cellKeys) cclog("save hint position:" + key);
}

void GridNode::initView() {
    const Size panel = getPanel().getContentSize();
    const Size area{panel.width - 2 * kPanelSideMargin, panel.height};
    _pNodeAnswersRoot = getPanel().add<CellField>(_crossword, area, _board.getThemeID());
    _pNodeAnswersRoot->setPosition(panel.middle());
    refreshTheme();
    logRestoredPlay(_play);
    cst::helpFunc().levelBegin(std::to_string(level().ID));
}

void GridNode::refreshTheme() {
    _pNodeAnswersRoot->refreshTheme(_board.getThemeID());
    view()._pPanel_bg_01->setSpriteFrame(themeFrame(_board.getThemeID(), "theme_desktop_bg_002.png"));
}

// Words

StrokeResult GridNode::checkAnswer(const std::string& word) {
    const Verdict verdict = judgeWord(word, _crossword, recognisesExtraWords() ? _extraWords : ExtraWords{});
    // A wrong length and a wrong word end the combo. Single letters, repeats and extra words leave
    // it as it is, and a new answer raises it.
    switch (verdict) {
        case Verdict::kSingleLetter: break;
        case Verdict::kFoundBefore:
        case Verdict::kCollectedBefore: showNotice("LANG_WORD_HAS_ALREADY_FOUND"); break;
        case Verdict::kWrongLength:
            _play._nComboCorrectNum = 0;
            showNotice("LANG_WORD_LENGTH_NOT_MATCH");
            break;
        case Verdict::kNewExtra: collectExtraWord(word); break;
        case Verdict::kNewAnswer: findAnswer(word, 0); break;
        case Verdict::kWrongWord: rejectWord(); break;
    }
    return resultOf(verdict);
}

std::optional<std::string> GridNode::getAnswerFromLeft() const {
    if (_crossword.answersLeft().empty()) return std::nullopt;
    return _crossword.answersLeft().front();
}

void GridNode::findAnswer(const std::string& word, float delay) {
    // Marked before the cells are walked: checkAnswerWithNode loops until no completed word is
    // reported at a cell, so this one must not come up again.
    _crossword.find(word);
    for (const CellPosition position : _crossword.cellsOf(word)) {
        _pNodeAnswersRoot->at(position).playReveal(delay);
        checkAnswerWithNode(position);
        delay += kCellStagger;
    }
    // The hold is taken now and released later. For five letters starting at 0, the delay has
    // grown to 0.5 by here, so the release comes after 1.3 seconds.
    runAfter(delay + kRevealTime, holdLevelEnd());

    _play.words.push_back(word);
    // A crossing word completed in the loop has passed here first: with a combo of 3, a word that
    // completes one other is stored after it and brings the combo to 5.
    storeWords(_play.words, ++_play._nComboCorrectNum);
    _stuckWatch.reset();
    onAnswerFound(_play._nComboCorrectNum);
    playEffect(strSoundCorrect);
    countFoundWord();
}

void GridNode::checkAnswerWithNode(CellPosition position) {
    while (const auto word = _crossword.completedAt(position)) findAnswer(*word, kCompletionDelay);
}

void GridNode::collectExtraWord(const std::string& word) {
    _extraWords.collect(word);
    // The word is already collected but is saved only on landing, and the hold keeps the level
    // from ending in between. Without controls there is nothing to fly to, so it lands at once.
    const Callback land = whileAlive([this, word, release = holdLevelEnd()] {
        landExtraWord(word);
        release();
    });
    if (Controls* hud = controls()) {
        hud->showFlyParticles("ParticleExtraWordFly.plist", _board.getPreviewNodePosOnScreen(),
                              hud->getExtraWordButtonPosOnScreen(), land);
    } else {
        land();
    }
    playEffect(strSoundExtraWord);
    countFoundWord();
    cst::helpFunc().trackExtraWord(level().ID, 1);
    eventLog().postExtraWord(word);
}

void GridNode::landExtraWord(const std::string& word) {
    // The saved list may be another level's by now. Nothing was stored, so the word can be found again.
    if (!_board.isInPlay()) return;
    saveManager().saveCurExtraAddCollect();
    saveManager().saveCurSectionExtraWordsRemainIndexes(level(), _extraWords.pending);
    if (Controls* hud = controls()) {
        hud->showExtraPreview(word);
        hud->checkAndShowExtraWordsButtonEffect();
    }
}

void GridNode::countFoundWord() {
    saveManager().saveWordsTryNumAdd();
    cclog(fmt::format("=====ACHIEVEMENT WORDS NUM = {}", saveManager()._nWordsTryNum));
    if (auto milestone = reachedMilestone(AchievementDialogArgs::Type::kWord)) {
        // Without this hold the level could end behind the dialog, and endLevel would remove it
        // while the player is still reading.
        milestone->callbackOnClose = holdLevelEnd();
        uiManager().showDialogByName(screens::AchievementDialog, *milestone);
    }
}

void GridNode::rejectWord() {
    _play._nComboCorrectNum = 0;
    playEffect(strSoundError);
    onWrongWord();
    if (_stuckWatch.isErrorOut()) offerHelp();
}

// Hints and gifts

std::string GridNode::superHintNextLetter(CellPosition position) {
    // A refused hint shows and stores nothing, yet the letter is still returned.
    if (_crossword.hint(position)) {
        _pNodeAnswersRoot->at(position).playHint(hintedLetterScale());
        _play.cellKeys.push_back(position.key());
        storeHints(_play.cellKeys);
        checkAnswerWithNode(position);
    }
    return _crossword.cellAt(position).letter;
}

std::optional<std::string> GridNode::hintNextLetter() {
    const std::vector<CellPosition> hidden = _crossword.hiddenCells();
    if (hidden.empty()) return std::nullopt;
    return superHintNextLetter(randomItem(hidden));
}

AnswerGrid::HiddenCells GridNode::getNodePosition() const {
    HiddenCells hidden{.scale = _pNodeAnswersRoot->getScale()};
    for (const CellPosition position : _crossword.hiddenCells()) {
        // Division by the field's scale gives distances in the field's own units: 120 at a scale
        // of 0.5 becomes 240.
        hidden.positions.push_back(convertToNodeSpace(_pNodeAnswersRoot->at(position).getWorldPosition()) /
                                   hidden.scale);
    }
    return hidden;
}

std::vector<Vec2> GridNode::getHintLetterPosition(int count) {
    const std::vector<CellPosition> hidden = _crossword.hiddenCells();
    if (hidden.empty()) return {};
    std::vector<Vec2> places;
    const std::array<std::size_t, 3> picks = drawThreeDifferent(hidden.size());
    // Gives at most three places, however large the count. The picks index the list taken above,
    // which stays the same while the loop reveals cells. With two cells hidden and a count of 3,
    // one place is returned twice.
    for (const std::size_t pick : std::span(picks).first(std::min<std::size_t>(count, picks.size()))) {
        // A repeated pick reveals nothing more.
        superHintNextLetter(hidden[pick]);
        places.push_back(_pNodeAnswersRoot->at(hidden[pick]).getWorldPosition());
    }
    return places;
}

std::optional<AnswerGrid::SolvedWord> GridNode::getHideWordPosition() {
    if (_crossword.answersLeft().empty()) return std::nullopt;
    const std::string word = randomItem(_crossword.answersLeft());
    cclog("left word " + word);
    findAnswer(word, 0);
    const std::vector<CellPosition> cells = _crossword.cellsOf(word);
    // The middle cell, or the one just before the middle in a word of even length: index 2 of
    // five, index 1 of four.
    return SolvedWord{word, _pNodeAnswersRoot->at(cells[(cells.size() - 1) / 2]).getWorldPosition()};
}

void GridNode::offerHelp() {
    if (Controls* hud = controls()) hud->showLuckyBox();
}

// Taps

void GridNode::onTouchImageClicked(CellPosition position) {
    if (!_board.isInPlay()) return;
    if (!_board.isSuperHintMaskShowed()) return lookUpWordAt(position);
    if (_crossword.cellAt(position).state != CellState::kHide) return;
    dealSuperHintCoin(position);
    // The controls exist here, since the mask counts as showing only when they do.
    controls()->hideSuperHintMask();
}

void GridNode::dealSuperHintCoin(CellPosition position) {
    const int price = tableConstant().CONST_SUPER_HINT_COIN_COST;
    // Comes before the payment and the reveal, so a shortfall costs nothing and shows nothing.
    if (!financeManager().isEnoughForCost(kType::kFinance::kCoin, price)) return;
    financeManager().subValueByFinanceType(kType::kFinance::kCoin, price);
    const std::string letter = superHintNextLetter(position);
    trackHintCost(price);
    eventLog().postSuperHint(price, letter);
    playEffect(strSoundHint1);
}

void GridNode::lookUpWordAt(CellPosition position) {
    if (currentLibrary() != Language::EN) return;
    if (saveManager()._nSectionID < tableConstant().CONST_DICTIONARY_UNLOCK_SECTION_ID) return;
    const std::vector<std::string> words = _crossword.foundAt(position);
    cclog("Click " + transformTableToStr(LiteralValue::list(words)));
    // With no found word the tap has no effect, and a single one opens at once. Several are put to
    // the player first, and the dialog draws the frame after the choice.
    if (words.size() > 1) {
        uiManager().showDialogByName(screens::EitherLookupDialog, {.words = words});
    } else if (DictionaryPanel* dictionary = _board.getDicNode(); dictionary && !words.empty()) {
        dictionary->lookUpWord(words.front());
        drawSelectedMask(words.front());
    }
}

void GridNode::drawSelectedMask(const std::string& word) {
    const std::vector<CellPosition> cells = _crossword.cellsOf(word);
    if (!cells.empty()) _pNodeAnswersRoot->highlight(cells.front(), cells.back());
}

// The end of the level

void GridNode::update(float dt) {
    WithView::update(dt);
    // endLevel changes the moment, so isPlaying turns false and the level is not ended again on
    // the next frame.
    if (_board.isPlaying() && isAllAnisOver()) checkSectionClear();
    if (!isAllWordsShown() && _stuckWatch.isTimeOut()) offerHelp();
    saveManager().resetLuckyBoxTimes();
}

Callback GridNode::holdLevelEnd() {
    ++_nAniCounterRef;
    // Copies of the callback share the flag, and the first call clears it, so a hold is released
    // once at most. With two holds out, calling one of them repeatedly takes the counter from 2 to
    // 1 and no further.
    return whileAlive([this, held = std::make_shared<bool>(true)] {
        if (std::exchange(*held, false)) --_nAniCounterRef;
    });
}

void GridNode::checkSectionClear() {
    if (!isAllWordsShown()) {
        if (!checkDefeat()) nudgeLastWord();
        return;
    }
    // Repeated on each frame until the wheel reports its letters gone; the level ends only then.
    _board.getWheel().disappearAllLetters();
    if (!_board.getWheel().isAllLettersDisappeared()) return;
    endLevel();
    onCleared();
}

void GridNode::endLevel() {
    cst::helpFunc().levelFinish(std::to_string(level().ID));
    gamingManager()._kMoment = kType::kMoment::kEnd;
    uiManager().removeAllDialogs();
    _board.getWheel().clearAllLines();
    ++saveManager()._OverLevelCount;
}

std::optional<std::string> GridNode::lastUnshownWordIfExsit() const {
    return _crossword.answersLeft().size() == 1 ? getAnswerFromLeft() : std::nullopt;
}

void GridNode::nudgeLastWord() {
    const std::optional<std::string> word = lastUnshownWordIfExsit();
    if (!word) return;
    if (!_lastWordTipTime) _lastWordTipTime = deviceTime();
    // The clock starts when a single word is left. Started at 100, it is still quiet at 105,
    // nudges at the first later reading and then counts afresh from there.
    if (deviceTime() - *_lastWordTipTime <= kNudgeSeconds) return;
    _lastWordTipTime = deviceTime();
    float delay = 0;
    for (const CellPosition position : _crossword.cellsOf(*word)) {
        _pNodeAnswersRoot->at(position).playNudge(delay);
        delay += kCellStagger;
    }
}

}  // namespace glyphora
