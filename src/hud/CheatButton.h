#pragma once

#include "hud/ControlGate.h"
#include "hud/DesktopUILayerViewCsb.h"

namespace glyphora {

/// In a build with `OPEN_CHEAT_BUTTON`, shows the button that finds every word of the level.
void setUpCheatButton(ControlsView& view, ControlGate& gate);

}  // namespace glyphora
