#pragma once

#include "data/ThemeInfo.h"
#include "hud/DesktopUILayerViewCsb.h"

namespace glyphora {

/// The layout of the theme in force.
const ThemeUIInfo& themeLayout();

void place(engine::Node& node, const ThemePlacement& placement);

/// Gives the controls the pictures, places, lettering and particles of the theme in force. What they say,
/// whether they show and where their groups stand is left alone.
void applyTheme(ControlsView& view);

}  // namespace glyphora
