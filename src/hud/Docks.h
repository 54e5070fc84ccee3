#pragma once

#include "hud/DesktopUILayerViewCsb.h"
#include "level/Controls.h"

namespace glyphora {

/// Keeps the groups of controls at the edges of the screen, clear of a notch and of the banner.
class Docks {
public:
    /// Places and scales every group.
    explicit Docks(ControlsView& view);

    /// Lifts the lower groups once the banner has arrived.
    void update();
    void slide(Controls::Slide way);

    /// Where the super-hint button's group belongs.
    static Vec2 leftDock();

private:
    void placeGroups();
    void placeBottomGroups(float height);
    void scaleGroups();

    ControlsView& _view;
    float _originBottomMargin = 0;
};

}  // namespace glyphora
