#pragma once

#include <cstdint>
#include <optional>

#include "hud/ControlGate.h"
#include "hud/DesktopUILayerViewCsb.h"

namespace glyphora {

/// The two ways to shuffle the wheel: the button, and a shake of the device.
class Shuffle {
public:
    Shuffle(ControlsView& view, ControlGate& gate);

    void onAcceleration(platform::Acceleration sample);

private:
    void onButtonRandomClicked();
    void onShake();

    const ControlGate& _gate;
    int _pRandomCount = 0;  ///< Uses of the button since it last asked for an interstitial.
    std::optional<platform::Acceleration> _previousSample;
    std::int64_t _nLastShakeTime = 0;
};

}  // namespace glyphora
