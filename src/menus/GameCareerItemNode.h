#pragma once

#include "engine/Text.h"
#include "menus/GameCareerCoinItemNode.h"
#include "player/GameCareerManager.h"
#include "screen/Node.h"

namespace glyphora {

/// One achievement of the timeline: its medal, text and date. A tap takes its coins.
class GameCareerItemNode : public WithView<Node> {
public:
    enum class Side { kLeft, kRight };

    GameCareerItemNode(Side side, const CareerRecord& career)
        : WithView("GameCareerItemNode"), _kSide(side), _career(career) {}

private:
    void initView() override;
    void initContrl() override;
    void onFrameEvent(FrameEventFlags flags) override;
    void claim();

    /// The layout holds each part twice, numbered 1 for the left side and 2 for the right.
    template <class T>
    T& part(const std::string& name) const {
        const Handle<T> found = view().child(name + (_kSide == Side::kLeft ? "_1" : "_2"));
        return *found;
    }

    Side _kSide;
    CareerRecord _career;
    Handle<GameCareerCoinItemNode> _pCoinNode;
};

}  // namespace glyphora
