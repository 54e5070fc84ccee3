/*
 * Keeps the curve that the bezier child holds in step with the stroke. Idle clears the curve,
 * operate sets it anew at each move of the finger, and connect sets it once on entry. After that
 * `bendTowards` shifts only the control point, so both ends stay where they are.
 */
#include "board/LineNode.h"

#include <cmath>
#include <numbers>

#include "board/LetterNode.h"
#include "platform/HelpFunc.h"

namespace glyphora {
namespace {

/// The share of the way from a line's end to the finger at which its control point lies.
constexpr float kBend = 0.2f;

}  // namespace

class LineNode::LineIdleState : public LineStateMachine::State {
    void onEnter(const Vec2&) override { getMaster()._pBezierNode->curve.reset(); }
};

class LineNode::LineOperateState : public LineStateMachine::State {
    void onTouchMoved(Vec2 point) override { getMaster().runStraightTo(point, false); }
};

class LineNode::LineConnectState : public LineStateMachine::State {
    void onEnter(const Vec2& endPos) override { getMaster().runStraightTo(endPos, true); }
};

void LineNode::initContrl() {
    auto machine = std::make_unique<LineStateMachine>(*this);
    _pStateMachine = machine.get();
    machine->addState(LineState::kIdle, std::make_unique<LineIdleState>());
    machine->addState(LineState::kOperate, std::make_unique<LineOperateState>());
    machine->addState(LineState::kConnect, std::make_unique<LineConnectState>());
    _pStateMachineGroup.addStateMachine(kType::kStateMachine::kLineStateMachine, std::move(machine));
    toState(LineState::kIdle);
}

void LineNode::runStraightTo(Vec2 end, bool endsOnTile) {
    // A control point on the start keeps the curve straight until `bendTowards` moves it.
    const Vec2 start = _tile.getPosition();
    _pBezierNode->curve = {.start = start, .control = start, .end = end, .endsOnTile = endsOnTile};
}

void LineNode::bendTowards(Vec2 finger) {
    auto& curve = _pBezierNode->curve;
    // An idle line has no curve to bend.
    if (!curve) return;
    const Vec2 end = curve->end;
    const float degrees = cst::HelpFunc::gAngleAnalyseForRotation(finger.x, finger.y, end.x, end.y);
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    // Sine gives x and cosine gives y, so the angle counts from the vertical axis. The control
    // point's distance from the end grows with the finger's: at 50 units it lies 10 units away.
    curve->control = end + Vec2{std::sin(radians), std::cos(radians)} * ((finger - end).length() * kBend);
}

}  // namespace glyphora
