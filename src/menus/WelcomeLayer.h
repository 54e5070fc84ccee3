#pragma once

#include "engine/Text.h"
#include "screen/Screens.h"

namespace glyphora {

struct WelcomeLayerViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Text> _pTextCoinNum = child("Node_1_0/coin_num");
};

/// Shows a welcome gift, which is in the balance already. Once the box has opened, a tap anywhere closes it.
class WelcomeLayer : public WithView<Dialog, WelcomeLayerViewCsb> {
public:
    explicit WelcomeLayer(WelcomeLayerArgs args) : WithView("WelcomeLayer"), _tArgs(args) {}

private:
    void initView() override;
    void onFrameEvent(FrameEventFlags flags) override;
    void onTouchEnded(Vec2 point) override;

    WelcomeLayerArgs _tArgs;
};

}  // namespace glyphora
