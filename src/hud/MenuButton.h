#pragma once

#include "hud/ControlGate.h"
#include "hud/DesktopUILayerViewCsb.h"

namespace glyphora {

/// Opens the settings, beside the level's title. Once the tutorial has spoken of it, it wears a red dot until
/// it is used.
class MenuButton {
public:
    MenuButton(ControlsView& view, ControlGate& gate);

    void refreshTheme();

private:
    void showRedPoint();
    void onButtonMenuClicked();

    Handle<engine::Button> _pButton;
    Handle<engine::Node> _pSpriteRedPoint;
};

}  // namespace glyphora
