#include "board/LineNode.h"

#include "board/LetterNode.h"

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
    const Vec2 start = _tile.getPosition();
    _pBezierNode->curve = {.start = start, .control = start, .end = end, .endsOnTile = endsOnTile};
}

void LineNode::bendTowards(Vec2 finger) {
    if (auto& curve = _pBezierNode->curve) curve->control = curve->end + (finger - curve->end) * kBend;
}

}  // namespace glyphora
