#pragma once

#include "board/CellField.h"
#include "level/AnswerGrid.h"
#include "level/Judging.h"
#include "level/StuckWatch.h"
#include "screen/Screens.h"

namespace glyphora {

class Controls;
class DesktopLayer;

struct GridArgs {
    DesktopLayer* board = nullptr;
};

struct AnswerNodeViewCsb : Csb {
    using Csb::Csb;
    Handle<engine::Node> _pPanelBg = child("Panel_bg");
    Handle<engine::Sprite> _pPanel_bg_01 = child("Panel_bg_01");
};

/// The answer grid as both modes have it: it judges words, reveals cells for words, hints and gifts, collects
/// extra words, watches for a stuck player and notices the end of the level. A mode says where its progress
/// is kept, how it praises and what a wrong word costs, and what follows a clear.
class GridNode : public WithView<Node, AnswerNodeViewCsb>, public AnswerGrid {
public:
    StrokeResult checkAnswer(const std::string& word) override;
    bool isAllWordsShown() const override { return _crossword.isAllShown(); }
    std::optional<std::string> getAnswerFromLeft() const override;

    std::optional<std::string> hintNextLetter() override;
    HiddenCells getNodePosition() const override;
    std::vector<Vec2> getHintLetterPosition(int count) override;
    std::optional<SolvedWord> getHideWordPosition() override;
    void resetLuckyBoxCount() override { _stuckWatch.reset(); }

    void drawSelectedMask(const std::string& word) override;
    void hideSelectedMask() override { _pNodeAnswersRoot->hideHighlight(); }

    void update(float dt) override;
    virtual void refreshTheme();

    const Crossword& getCrossword() const { return _crossword; }
    CellField& getCells() const { return *_pNodeAnswersRoot; }
    /// The area in which the cells are laid out.
    engine::Node& getPanel() const { return *view()._pPanelBg; }

protected:
    /// What is kept of a level left half played.
    struct SavedPlay {
        std::vector<std::string> words;     ///< In finding order.
        std::vector<std::string> cellKeys;  ///< Of the hinted cells.
        int _nComboCorrectNum = 0;          ///< Correct answers in a row.
    };

    explicit GridNode(GridArgs args) : WithView("AnswerNode"), _board(*args.board) {}

    void initData() override;
    void initView() override;

    // What differs between the modes
    virtual SavedPlay loadPlay() const = 0;
    virtual void logRestoredPlay(const SavedPlay& play) const;
    virtual void storeWords(const std::vector<std::string>& words, int combo) = 0;
    virtual void storeHints(const std::vector<std::string>& cellKeys) = 0;
    virtual bool recognisesExtraWords() const { return true; }
    virtual float hintedLetterScale() const { return 1; }
    /// An answer was found and stored; `combo` counts it.
    virtual void onAnswerFound(int combo) = 0;
    /// A word of a possible length is none of the level's.
    virtual void onWrongWord() = 0;
    /// Asked every frame while the level is unsolved and nothing holds it. Returns true when it is lost.
    virtual bool checkDefeat() { return false; }
    /// The tiles have gone, and `endLevel` has run.
    virtual void onCleared() = 0;

    /// Keeps the level from ending until the callback is called. Calling it again does nothing.
    Callback holdLevelEnd();
    /// What every end of a level does, won or lost, before its result is shown.
    void endLevel();
    /// A tap buys the super hint while its mask is up, and otherwise looks the cell's word up.
    void onTouchImageClicked(CellPosition position);

    DesktopLayer& board() const { return _board; }
    const SectionInfo& level() const;
    /// Null before the controls are built and after the level was left.
    Controls* controls() const;

private:
    void showSavedWords();
    void showSavedHintLetter();
    void findAnswer(const std::string& word, float delay);
    /// Finds the answers through the cell that have no hidden cell left.
    void checkAnswerWithNode(CellPosition position);
    void collectExtraWord(const std::string& word);
    void landExtraWord(const std::string& word);
    void countFoundWord();
    void rejectWord();

    /// Reveals that cell, for a hint of any kind, and returns its letter.
    std::string superHintNextLetter(CellPosition position);
    void dealSuperHintCoin(CellPosition position);
    void lookUpWordAt(CellPosition position);
    void offerHelp();

    bool isAllAnisOver() const { return _nAniCounterRef == 0; }
    void checkSectionClear();
    /// The answer that is left, while only one is.
    std::optional<std::string> lastUnshownWordIfExsit() const;
    void nudgeLastWord();

    DesktopLayer& _board;
    Crossword _crossword;
    ExtraWords _extraWords;
    SavedPlay _play;
    StuckWatch _stuckWatch;
    Handle<CellField> _pNodeAnswersRoot;
    /// The reveals, flights, praises and dialogs that the end of the level waits for.
    int _nAniCounterRef = 0;
    std::optional<std::int64_t> _lastWordTipTime;
};

namespace screens {
/// The grid of the daily challenge.
inline constexpr ScreenName<GridNode, GridArgs> AnswerPrinceNode{"AnswerPrinceNode"};
}  // namespace screens

}  // namespace glyphora
