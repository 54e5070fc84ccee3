#pragma once

#include <functional>

#include "engine/Text.h"
#include "screen/Node.h"

namespace glyphora {

struct GoldFlyNodeViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Text> _pTextCoinNum = child("Text_1");
};

/// An amount of coins on its way to the counter, trailing gold dust. Its owner moves it.
class GoldFlyNode : public WithView<Node, GoldFlyNodeViewCsb> {
public:
    /// The callback may be empty.
    GoldFlyNode(int coin, std::function<void()> overCallback)
        : WithView("GoldFlyNode"), _nCoin(coin), _funcOverCallback(std::move(overCallback)) {}

    /// It bursts, calls back and removes itself.
    void arrive() { view().play("animation2"); }

private:
    void initView() override;
    void onFrameEvent(FrameEventFlags flags) override;

    int _nCoin;
    std::function<void()> _funcOverCallback;
};

}  // namespace glyphora
