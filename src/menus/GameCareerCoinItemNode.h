#pragma once

#include "engine/Text.h"
#include "screen/Node.h"

namespace glyphora {

struct GameCareerCoinItemNodeViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Text> coin_num = child("coin_num");
};

/// The bubble that holds an achievement's waiting coins. It bursts, and goes, when they are taken.
class GameCareerCoinItemNode : public WithView<Node, GameCareerCoinItemNodeViewCsb> {
public:
    explicit GameCareerCoinItemNode(int coin) : WithView("GameCareerCoinItemNode"), _nCoin(coin) {}

    void getCoin() { view().play("death"); }

private:
    void initView() override;
    void onFrameEvent(FrameEventFlags flags) override;

    int _nCoin;
};

}  // namespace glyphora
