/*
 * Counts the seconds in which the player does nothing and answers them in two stages. update()
 * adds each frame's time to the hint counter; at the limit the icon wiggles and that count
 * restarts. In levels up to a table limit the same moment starts a second, optional counter, which
 * ends in the board's guide hand. reset() drops both, so a touch that leads to it puts the player
 * back at the start of the first wait.
 */
#include "hud/IdleNotices.h"

#include "core/AudioManager.h"
#include "data/Tables.h"
#include "level/GamingManager.h"
#include "screen/UIManager.h"

namespace glyphora {
namespace {

// The turns are relative and add up to 0, so a wiggle that runs to its end leaves the icon at its
// old angle. Nine turns of 0.05 s take 0.45 s.
constexpr float kWiggleTurns[] = {-20, 20, -15, 15, -10, 10, -5, 5, 0};
constexpr float kWiggleTurnSeconds = 0.05f;

/// Counts `dt` and tells whether the counter has reached its limit.
bool reaches(float& counter, float dt, int seconds) {
    counter += dt;
    return counter >= static_cast<float>(seconds);
}

}  // namespace

void IdleNotices::update(float dt) {
    const Constants& constants = tableConstant();
    std::optional<float>& guide = _fUnTouchTimeForGuideAniCounter;
    if (reaches(_fUnTouchTimeForHintAniCounter, dt, constants.CONST_HINT_NOTICE_MAX_INTEVAL)) {
        // With a dialog open nothing wiggles, yet the count still restarts, so the next try comes
        // a full interval later.
        showHintAni();
        _fUnTouchTimeForHintAniCounter = 0;
        const bool guided =
            gamingManager()._pSectionInfo->ID <= constants.CONST_GUIDE_NOTICE_LEVEL_MAX_SECTION_ID;
        // A count that is already running is kept: were it set to 0 at each wiggle, a guide
        // interval longer than the hint interval would never end.
        if (guided && !guide) guide = 0;
    }
    if (guide && reaches(*guide, dt, constants.CONST_GUIDE_NOTICE_INTERVAL_AFTER_HINT_NOTICE)) {
        gamingManager()._pDesktopLayer->showGuide();
        guide.reset();
    }
}

void IdleNotices::reset() {
    _fUnTouchTimeForHintAniCounter = 0;
    _fUnTouchTimeForGuideAniCounter.reset();
}

void IdleNotices::showHintAni() {
    if (uiManager().isDialogShowing()) return;
    engine::Node& icon = *_pSpriteHint;
    std::vector<engine::Action> wiggle;
    for (const float turn : kWiggleTurns) wiggle.push_back(act::rotateBy(kWiggleTurnSeconds, turn));
    wiggle.push_back(act::call([&icon] { icon.setAdditive(false); }));
    icon.stopAllActions();
    // The additive look lasts as long as the wiggle; the last action of the sequence takes it off.
    icon.setAdditive(true);
    icon.runAction(act::sequence(std::move(wiggle)));
    playEffect(strSoundHint2);
}

}  // namespace glyphora
