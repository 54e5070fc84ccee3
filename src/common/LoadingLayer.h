#pragma once

#include "engine/LoadingBar.h"
#include "screen/Layer.h"
#include "screen/SceneManager.h"

namespace glyphora {

struct LoadingLayerViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::LoadingBar> _pLoadingBar = child("LoadingBar_bar");
};

/// Marks a session switch in progress and carries its percentage. It is never seen: the curtain hides the
/// switch.
class LoadingLayer : public WithView<Layer, LoadingLayerViewCsb> {
public:
    LoadingLayer() : WithView("LoadingLayer") {}

    void update(float dt) override {
        Layer::update(dt);
        view()._pLoadingBar->setPercent(sceneManager().getLoadingPercent());
    }

private:
    void initView() override { setVisible(false); }
};

}  // namespace glyphora
