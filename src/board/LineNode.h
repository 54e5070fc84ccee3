#pragma once

#include "board/BezierNode.h"

namespace glyphora {

class LetterNode;

using LineState = kType::kState::kLine;

/// The piece of the stroke that starts at one tile. Idle, it shows nothing. While its tile is the stroke's
/// head it runs straight to the finger; once connected it runs to the next tile.
class LineNode : public Node {
public:
    explicit LineNode(const LetterNode& tile) : Node("LineNode"), _tile(tile) {}

    /// `endPos` is for `kConnect`: where the next tile stands.
    void toState(LineState state, Vec2 endPos = {}) { _pStateMachine->toState(state, endPos); }
    void doOnTouchMoved(Vec2 point) { _pStateMachine->getCurState()->onTouchMoved(point); }
    /// Curves a connected line as the finger swings on from its end.
    void bendTowards(Vec2 finger);

private:
    using LineStateMachine = StateMachine<LineNode, LineState, Vec2>;
    class LineIdleState;
    class LineOperateState;
    class LineConnectState;

    void initView() override { _pBezierNode = add<BezierNode>(); }
    void initContrl() override;

    void runStraightTo(Vec2 end, bool endsOnTile);

    const LetterNode& _tile;
    Handle<BezierNode> _pBezierNode;
    LineStateMachine* _pStateMachine = nullptr;
};

}  // namespace glyphora
