#pragma once

#include "hud/ControlGate.h"
#include "hud/DesktopUILayerViewCsb.h"

namespace glyphora {

/// Dims the screen but for itself and the hidden cells, so that the player can pick one. The mask only draws:
/// it is the grid that takes the tap and the coins.
class SuperHintButton {
public:
    SuperHintButton(engine::Node& layer, ControlsView& view, ControlGate& gate);

    bool isSuperHintMaskShowed() const { return static_cast<bool>(_pClippingNode); }
    void hideSuperHintMask();

private:
    void onButtonMagicClicked();
    void showSuperHintMask();
    void cutButtonHole(engine::Node& holes) const;

    engine::Node& _layer;
    ControlsView& _view;
    Handle<engine::Node> _pClippingNode;
};

}  // namespace glyphora
