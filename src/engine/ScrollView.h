#pragma once

#include "engine/Scroller.h"

namespace engine {

/// A vertical list that coasts after a fling and answers the mouse wheel. What lies outside it is neither
/// drawn nor touched.
class ScrollView : public Scroller {
public:
    ScrollView() : Scroller(Axis::kVertical) {}

    /// 0 shows the top and 100 the bottom; a percentage outside is held between them.
    void scrollToPercentVertical(float percent, float seconds) {
        glideTo(maxOffset() * percent / 100, seconds);
    }
    void jumpToPercentVertical(float percent) { scrollToPercentVertical(percent, 0); }

    void configure(Attributes& attributes) override;

protected:
    bool onWheel(Vec2 point, float notches) override;
};

}  // namespace engine
