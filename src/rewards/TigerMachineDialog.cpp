/*
 * Rolls a coin amount when the button is clicked, spins three reels to its digits and pays it into
 * the open `WinDialog`. `start` fixes the amount before anything moves, so the reels only display
 * it. The hundreds reel stops last and leads to `celebrate`, whose "close" animation ends in the
 * frame event that pays and closes.
 */
#include "rewards/TigerMachineDialog.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "core/Log.h"
#include "engine/Particles.h"
#include "player/RewardRange.h"
#include "rewards/WinDialog.h"
#include "screen/UIManager.h"

namespace glyphora {
namespace {

constexpr int kDigits = 10;
// The reels differ by 30 fast moves, which is 1.2 seconds. The slow part takes from 0.675 seconds
// for a 9 (10 moves) to 1.71 for a 0 (19 moves), a spread of 1.035, so the order of stopping holds
// for any digits. Each count must be a multiple of 10, or the reel ends on a wrong digit.
constexpr int kFastMovesOfUnits = 40;
constexpr int kFastMovesOfTens = 70;
constexpr int kFastMovesOfHundreds = 100;
constexpr float kFastMoveSeconds = 0.04f;
/// Each move after the fast ones takes this much longer than the one before.
constexpr float kSlowingSeconds = 0.005f;
constexpr float kPauseSeconds = 0.5f;

constexpr Color kDisabledTitle{118, 118, 118};
constexpr Color kDisabledTitleShadow{204, 204, 204};

/// A column of the labels "num_0" to "num_9", from the top down, of which the window shows the lowest.
class Reel {
public:
    Reel(const Csb& view, const engine::Node& node) {
        for (int digit = 0; digit < kDigits; ++digit)
            _tLabels[digit] = view.child(fmt::format("{}/num_{}", node.getName(), digit));
        _fTop = _tLabels[0]->getPosition().y;
        _fStep = _fTop - _tLabels[1]->getPosition().y;
    }

    /// Moves every label down by that many steps. One that has left the window starts again at the top.
    void turnTo(float moves) const {
        for (int digit = 0; digit < kDigits; ++digit) {
            // Slot 0 is the top and slot 9 the lowest. Label 9 is at 9.5 after half a move and
            // back at 0 after a whole one.
            _tLabels[digit]->setPositionY(_fTop - _fStep * std::fmod(digit + moves, float{kDigits}));
        }
    }

private:
    std::array<Handle<engine::Node>, kDigits> _tLabels;
    float _fTop;
    float _fStep;
};

/// Runs whole turns at speed, then slows through one more turn and on until `digit` is in the window.
void spin(const Csb& view, engine::Node& node, int fastMoves, int digit, Callback onStop) {
    const Reel reel(view, node);
    // One full turn, then the steps that bring `digit` to slot 9. For a 7 that is 10 + 2 = 12
    // moves, and (7 + 12) mod 10 = 9.
    const int slowMoves = kDigits + (kDigits - 1 - digit);
    std::vector<engine::Action> moves;
    for (int done = 0; done < fastMoves + slowMoves; ++done) {
        const float seconds = kFastMoveSeconds + kSlowingSeconds * std::max(0, done + 1 - fastMoves);
        // Each move holds its own copy of the reel, because the local one is gone by the time the
        // actions run.
        moves.push_back(act::tween(seconds, [reel, done](float share) { reel.turnTo(done + share); }));
    }
    moves.push_back(act::call(std::move(onStop)));
    node.runAction(act::sequence(std::move(moves)));
}

}  // namespace

void TigerMachineDialog::initContrl() {
    view().Button_spine->onClick([this] {
        start();
        disableButton();
        _pRotationSoundID = playEffect(strSoundTigerRotation);
    });
    playEffect(strSoundOpenWindow);
    view().play("idle", true);
}

void TigerMachineDialog::disableButton() {
    view().Button_spine->setEnabled(false);
    engine::Text& title = view().Button_spine->getTitleLabel();
    title.setTextColor(kDisabledTitle);
    title.enableOutline({}, 0);
    title.enableShadow(kDisabledTitleShadow, {0, -1});
}

void TigerMachineDialog::start() {
    view().play("run", true);
    _nRewardCoin = rollCoins(getIntelligentGoldRange({_tArgs.randomStart, _tArgs.randomFinish},
                                                     kType::kIntelligentCategory::kSlots));
    // A roll of 87 gives 0, 8 and 7, so the hundreds reel stops on a 0.
    const int hundreds = _nRewardCoin / 100 % 10;
    const int tens = _nRewardCoin / 10 % 10;
    const int units = _nRewardCoin % 10;
    cclog(fmt::format("num={}  {}  {}  {}", _nRewardCoin, hundreds, tens, units));

    spin(view(), *view().Node_ge, kFastMovesOfUnits, units, [this] {
        AudioManager::getInstance().stopEffect(_pRotationSoundID);
        playEffect(strSoundTigerNum1);
    });
    spin(view(), *view().Node_shi, kFastMovesOfTens, tens, [] { playEffect(strSoundTigerNum2); });
    spin(view(), *view().Node_bai, kFastMovesOfHundreds, hundreds, [this] {
        playEffect(strSoundTigerNum3);
        runAfter(kPauseSeconds, [this] { celebrate(); });
    });
}

void TigerMachineDialog::celebrate() {
    view().play("close");
    view().Node_tray->add<engine::Particles>("CoinFountain.plist");
    playEffect(strSoundTigerJumpCoin);
}

void TigerMachineDialog::onFrameEvent(FrameEventFlags flags) {
    // Events of "idle" and "run" arrive here as well, and only the end of "close" may pay.
    if (!flags.finish || !view().isPlaying("close")) return;
    if (auto* result = uiManager().getDialogByName<WinDialog>(screens::WinDialog)) {
        result->payRoll(_nRewardCoin);
        if (_tArgs.needShowButtonVedioOnClose) result->showVideoButton();
    }
    closeSelf();
}

}  // namespace glyphora
