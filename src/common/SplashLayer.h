#pragma once

#include "engine/Sprite.h"
#include "screen/Screens.h"

namespace glyphora {

struct SplashLayerViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Sprite> _pFengmian = child("fengmian_001");
    Handle<engine::Sprite> _pLoading = child("loading_EN_2");
};

/// The first screen. After three seconds it loads the player's state and enters the title screen.
class SplashLayer : public WithView<Layer, SplashLayerViewCsb> {
public:
    explicit SplashLayer(SplashLayerArgs args) : WithView("SplashLayer"), _tArgs(std::move(args)) {}

private:
    void initData() override;
    void initView() override;
    void showMain();

    SplashLayerArgs _tArgs;
};

}  // namespace glyphora
