/*
 * Gives each phase of a tile its motion on entry and its answer to a touch. A touch inside the
 * tile moves it from idle, error or correct to operate, while appear, connect and disappear refuse
 * it. Appear, error and correct close their motion with a step back to idle. The other changes
 * come through `LetterNode::toState`, and the states keep no data of their own but act on the
 * tile.
 */
#include "board/LetterStateMachine.h"

#include "board/LetterNode.h"
#include "core/AudioManager.h"
#include "player/ScreenFit.h"

namespace glyphora {
namespace {

using State = LetterStateMachine::State;

/// A state in which the tile takes no touch.
class BusyState : public State {
protected:
    bool onTouchBegin(Vec2) override { return false; }

    /// The last step of a motion. A stroke that has taken the tile meanwhile keeps it.
    engine::Action returnToIdle() {
        return act::call([this] {
            // A touch can move the tile to operate while the motion still runs. Without this check
            // the end of the motion would throw the tile back to idle in the middle of a stroke.
            if (getOwnerMachine().getCurState() == this) getOwnerMachine().toState(LetterState::kIdle);
        });
    }
};

/// A state in which a stroke can start on the tile.
class ReadyState : public BusyState {
    bool onTouchBegin(Vec2 point) override {
        if (!getMaster().getTouchRect().contains(point)) return false;
        getOwnerMachine().toState(LetterState::kOperate);
        return true;
    }
};

class LetterAppearState : public BusyState {
    void onEnter(const LetterStateArgs& args) override {
        LetterNode& tile = getMaster();
        // Stored before the actions are built, because the second move reads the place at that
        // moment.
        if (args.posDes) tile.setPlace(*args.posDes);
        tile.runAction(act::sequence({act::moveTo(0.5f, wheelCentre(), Ease::kBackIn),
                                      act::moveTo(0.35f, tile.getPlace(), Ease::kCubicOut), returnToIdle()}));
    }
};

class LetterIdleState : public ReadyState {
    void onEnter(const LetterStateArgs&) override {
        getMaster().scaleAni(LetterNode::Pulse::kSmall);
        // Puts the tile exactly on its place, wherever the motion before has left it.
        getMaster().setPosition(getMaster().getPlace());
    }
};

class LetterOperateState : public State {
    void onEnter(const LetterStateArgs&) override { getMaster().scaleAni(LetterNode::Pulse::kBig); }
};

class LetterConnectState : public BusyState {
    void onEnter(const LetterStateArgs&) override {
        getMaster().scaleAni(LetterNode::Pulse::kBig);
        playEffect(strSoundLink);
    }
};

class LetterErrorState : public ReadyState {
    static constexpr int kShakeTag = 1;

    void onEnter(const LetterStateArgs&) override {
        getMaster().scaleAni(LetterNode::Pulse::kSmall);
        std::vector<engine::Action> shake;
        // The swings add up to zero, so a shake that runs to its end, 0.6 seconds, leaves the tile
        // upright and on its place.
        for (const float swing : {-10.f, 10.f, -6.f, 6.f, -2.f, 2.f}) {
            shake.push_back(act::together({act::rotateBy(0.1f, swing), act::moveBy(0.1f, {swing, 0})}));
        }
        shake.push_back(returnToIdle());
        getMaster().runAction(act::sequence(std::move(shake)), kShakeTag);
    }

    /// The next stroke's line starts at the tile, so it has to stand still.
    void onExit() override {
        LetterNode& tile = getMaster();
        // The steps are relative, so a shake cut short leaves its offset behind: stopped after the
        // first swing, the tile would stay turned by 10 degrees and shifted by 10 units. Stopping
        // alone is therefore not enough, and rotation and position are set anew.
        tile.stopActionByTag(kShakeTag);
        tile.setRotation(0);
        tile.setPosition(tile.getPlace());
    }
};

class LetterCorrectState : public ReadyState {
    void onEnter(const LetterStateArgs&) override {
        getMaster().scaleAni(LetterNode::Pulse::kSmall);
        std::vector<engine::Action> wobble;
        // Swings around the normal size with shrinking strength. The last factor has to be 1, or
        // the tile would keep a wrong size.
        for (const float scale : {1.15f, 0.85f, 1.1f, 0.9f, 1.05f, 0.95f, 1.f}) {
            wobble.push_back(act::scaleTo(0.07f, scale * getAdaptationScale()));
        }
        wobble.push_back(returnToIdle());
        getMaster().runAction(act::sequence(std::move(wobble)));
    }
};

class LetterDisappearState : public BusyState {
    void onEnter(const LetterStateArgs&) override {
        // Ends a motion that is still running, so that it can't work against the shrinking. No
        // step back to idle follows, and the tile stays at scale 0.
        getMaster().stopAllActions();
        getMaster().runAction(
            act::sequence({act::scaleTo(0.2f, 1.2f * getAdaptationScale()), act::scaleTo(0.2f, 0)}));
    }
};

}  // namespace

LetterStateMachine::LetterStateMachine(LetterNode& master) : StateMachine(master) {
    addState(LetterState::kAppear, std::make_unique<LetterAppearState>());
    addState(LetterState::kIdle, std::make_unique<LetterIdleState>());
    addState(LetterState::kOperate, std::make_unique<LetterOperateState>());
    addState(LetterState::kConnect, std::make_unique<LetterConnectState>());
    addState(LetterState::kError, std::make_unique<LetterErrorState>());
    addState(LetterState::kCorrect, std::make_unique<LetterCorrectState>());
    addState(LetterState::kDisappear, std::make_unique<LetterDisappearState>());
    // Comes after all states are added, since the idle state has to be there to be entered.
    toState(LetterState::kIdle);
}

}  // namespace glyphora
