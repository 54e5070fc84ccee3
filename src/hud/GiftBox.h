#pragma once

#include "hud/ControlGate.h"
#include "hud/DesktopUILayerViewCsb.h"

namespace glyphora {

/// The present that waits beside the wheel for a player who is stuck, until it is opened.
class GiftBox {
public:
    GiftBox(ControlsView& view, ControlGate& gate);

    /// Does nothing once the day's boxes are used up.
    void show();

private:
    void onButtonGiftBoxClicked();

    ControlsView& _view;
};

}  // namespace glyphora
