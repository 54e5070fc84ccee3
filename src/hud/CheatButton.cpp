/*
 * Wires one button so that a click, once through the gate, hands the level's words to the answer
 * grid one by one, the extra words before those of the crossword.
 */
#include "hud/CheatButton.h"

#include "core/AudioManager.h"
#include "core/BuildSettings.h"
#include "level/GamingManager.h"
#include "player/Library.h"

namespace glyphora {
namespace {

void findEveryWord() {
    const GamingManager& gaming = gamingManager();
    const SectionInfo& level = *gaming._pSectionInfo;
    AnswerGrid& grid = *gaming.getAnswerNode();
    // In a challenge an extra word costs a life until the jar is unlocked.
    if (!gaming.isChallenge() || areExtraWordsUnlocked()) {
        for (const std::string& word : level.ExtraWords) grid.checkAnswer(word);
    }
    // The result may be null, in which case only the extra words are tried.
    if (const CrossSectionInfo* crossword = findCrossword(gaming._kMode, level.ID)) {
        for (const WordPosition& answer : crossword->position) grid.checkAnswer(answer.word);
    }
    playEffect(strSoundButton1);
}

}  // namespace

void setUpCheatButton(ControlsView& view, ControlGate& gate) {
    // Pictures and listener are set up even when the button stays hidden.
    view._pButtonCheat->setVisible(buildSettings().OPEN_CHEAT_BUTTON);
    view._pButtonCheat->loadTextures("CommonRes1/button_or_001.png", "CommonRes1/button_or_002.png");
    gate.guard(*view._pButtonCheat, findEveryWord);
}

}  // namespace glyphora
