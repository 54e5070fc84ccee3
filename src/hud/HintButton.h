#pragma once

#include <cstdint>

#include "hud/ControlGate.h"
#include "hud/DesktopUILayerViewCsb.h"

namespace glyphora {

/// Sells the reveal of one hidden cell. A discount counts when it is running as the level starts, and then
/// until its time is up.
class HintButton {
public:
    HintButton(ControlsView& view, ControlGate& gate);

    void update(float dt);

private:
    void lookUpDiscount();
    void showPrice();
    int price() const;
    void onButtonHintClicked();

    ControlsView& _view;
    float _nHintTouchInterval = 0;  ///< Seconds since the level's start or the last hint.
    double _fHintDiscount = 1;
    std::int64_t _nHintDiscountRemainTime = 0;
    std::int64_t _fHintDiscountFinishTime = 0;
};

}  // namespace glyphora
