/*
 * Draws one grid cell from a background, a letter and a star picture. The cell's state sets the
 * letter's opacity and _bRevealed, which picks the background; the play methods later change both
 * through timed actions. Bounces run on the background or the whole cell and fades on the letter,
 * so one can be stopped without the other.
 */
#include "board/AnswerCell.h"

#include "board/ThemeArt.h"
#include "data/ThemeInfo.h"

namespace glyphora {
namespace {

constexpr float kHintOpacity = 128;
/// The cell is at its smallest then, which hides the change of picture.
constexpr float kRevealTurnTime = 0.3f;

}  // namespace

AnswerCell::AnswerCell(const Crossword::Cell& cell, int themeID)
    : _slot(addChild(engine::View::load("AnswerLetterSlotView"))),
      _strLetter(cell.letter),
      _bRevealed(cell.state != CellState::kHide) {
    setName("AnswerCell");
    _slot.letterNode->setOpacity(cell.state == CellState::kShow ? engine::kOpaque
                                 : _bRevealed                   ? kHintOpacity
                                                                : 0);
    refreshTheme(themeID);
}

void AnswerCell::refreshTheme(int themeID) {
    _nThemeID = themeID;
    _slot.letterNode->setSpriteFrame(glyphFrame(themeID, _strLetter));
    _slot.unlimitedNode->setSpriteFrame(themeFrame(themeID, "star.png"));
    setRevealed(_bRevealed);
}

void AnswerCell::setRevealed(bool revealed) {
    _bRevealed = revealed;
    _slot.slotBg->setSpriteFrame(
        themeFrame(_nThemeID, revealed ? "theme_letter_bg02.png" : "theme_letter_bg.png"));
}

void AnswerCell::playHint(float restScale) {
    setRevealed(true);
    _slot.letterNode->runAction(act::sequence({
        act::together({act::fadeTo(0.2f, kHintOpacity), act::scaleBy(0.2f, 1.2f)}),
        act::scaleBy(0.2f, 0.8f),
        act::scaleTo(0.2f, restScale),
    }));
}

void AnswerCell::playReveal(float delay) {
    // Clears an earlier bounce, which would otherwise pull at the same scale. With a delay of 0.2
    // s, the background is smallest at 0.5 s, when the letter turns, and rests at 1.0 s.
    _slot.slotBg->stopAllActions();
    _slot.slotBg->runAction(
        act::sequence({act::delay(delay), act::scaleTo(0.15f, 1.2f), act::scaleTo(0.15f, 0.5f),
                       act::scaleTo(0.25f, 1.2f), act::scaleTo(0.25f, 1)}));
    // Not on the background, whose actions a crossing word may stop: letter and picture change together.
    _slot.letterNode->runAfter(delay + kRevealTurnTime, [this] {
        _slot.letterNode->setOpacity(engine::kOpaque);
        setRevealed(true);
        playLetterEffect(*getParent(), "AnswerLetterEffect", _nThemeID, getPosition());
    });
}

void AnswerCell::playNudge(float delay) {
    // Acts on the cell and not on its background, so a reveal that is under way plays on.
    stopAllActions();
    runAction(act::sequence({act::delay(delay), act::scaleTo(0.15f, 1.2f), act::scaleTo(0.25f, 1)}));
}

}  // namespace glyphora
