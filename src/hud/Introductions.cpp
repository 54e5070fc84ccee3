/*
 * Checks, once per level and in the constructor, whether the saved level is one that unlocks a
 * control, and if so presents that control. Both presentations go through showActivedEffect(),
 * which holds the gate, shows the effect and runs an action on the control's group. The callback
 * at the end of that action opens a tutorial page if one is due, releases the gate and lets the
 * effect shrink away.
 */
#include "hud/Introductions.h"

#include "hud/Docks.h"
#include "hud/Spotlight.h"
#include "level/GamingManager.h"
#include "player/Library.h"
#include "player/SaveManager.h"
#include "screen/UIManager.h"

namespace glyphora {
namespace {

constexpr float kEffectExitSeconds = 1;

void showWaitingTutorial() {
    if (const HowToPlayInfo* row = tutorialDueAt(gamingManager()._pSectionInfo->ID)) {
        uiManager().showDialogByName(screens::HowToPlayDialog, {row->PageIndexes});
    }
}

}  // namespace

Introductions::Introductions(ControlsView& view, ControlGate& gate) : _view(view), _gate(gate) {
    SaveManager& save = saveManager();
    const Constants& constants = tableConstant();
    if (save._nSectionID == forLibrary(constants.CONST_EXTRA_WORD_ACTIVED_SECTION_ID)) introduceExtraWords();
    if (save._nSectionID == forLibrary(constants.CONST_MAGICFINGER_ACTIVED_SECTION_ID) &&
        !save._strSuperHintsActivedState) {
        // The flag keeps this to one presentation. The extra-words one has no flag and runs
        // whenever its level is entered outside a challenge.
        save.saveSuperHintsActivedState(true);
        introduceSuperHint();
    }
}

void Introductions::introduceExtraWords() {
    if (gamingManager().isChallenge()) return;
    showActivedEffect(*_view._pNodeTop1, *_view._pNodeExtraWordsEffect, act::delay(kSpotlightSeconds));
}

void Introductions::introduceSuperHint() {
    if (gamingManager().isChallenge()) return;
    // Sets the group off by half the button's size, so that the button's middle meets the
    // spotlight: a button of 100 by 80 puts the group 50 to the left and 40 below.
    _view._pNodeLeft->setPosition(spotlight() - _view._pButtonMagic->getContentSize().middle());
    // The pause of 1.5 s and the move of 1 s hold the gate for 2.5 s.
    showActivedEffect(*_view._pNodeLeft, *_view._pNodeMagicEffect, pauseAndMoveTo(Docks::leftDock()));
}

void Introductions::showActivedEffect(engine::Node& group, engine::Node& effect,
                                      engine::Action presentation) {
    // A count, not a flag, since both presentations run at once if the table unlocks both in one
    // level.
    ++_nRunning;
    effect.setVisible(true);
    // Runs later, from the group's action, and keeps `this` and a reference to `effect`, so both
    // must live until the presentation ends.
    const auto end = [this, &effect, release = _gate.hold()] {
        if (_gate.isInPlay()) showWaitingTutorial();
        release();
        --_nRunning;
        // The gate is open again by now, so the controls work while the effect shrinks.
        effect.runAction(act::sequence({act::scaleTo(kEffectExitSeconds, 0), act::hide()}));
    };
    group.runAction(act::sequence({std::move(presentation), act::call(end)}));
}

}  // namespace glyphora
