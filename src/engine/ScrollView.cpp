/*
 * Gives a vertical `Scroller` its inner height from attributes and its answer to the mouse wheel.
 */
#include "engine/ScrollView.h"

#include "engine/Attributes.h"

namespace engine {
namespace {

constexpr float kPointsPerNotch = 110;
constexpr float kWheelSeconds = 0.22f;

}  // namespace

void ScrollView::configure(Attributes& attributes) {
    Scroller::configure(attributes);
    if (auto height = attributes.number("inner-height")) setInnerContainerSize({0, *height});
}

bool ScrollView::onWheel(Vec2 point, float notches) {
    if (!isEnabled() || !containsWorldPoint(point)) return false;
    // Counts from the destination, so that quick notches add up: two of -1 from 0 aim at 220.
    glideTo(destination() - notches * kPointsPerNotch, kWheelSeconds);
    return true;
}

}  // namespace engine
