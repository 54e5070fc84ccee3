#pragma once

#include "hud/ControlGate.h"
#include "hud/DesktopUILayerViewCsb.h"

namespace glyphora {

/// Offers a reward video for coins, a limited number of times a level.
class FreeHintButton {
public:
    FreeHintButton(ControlsView& view, ControlGate& gate);

    void addFreehintVedioOverCount();

private:
    Handle<engine::Button> _pButton;
    int _nCurFreehintVedioOverCount = 0;
};

}  // namespace glyphora
