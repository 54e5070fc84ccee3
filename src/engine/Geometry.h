#pragma once

#include "platform/Geometry.h"

namespace engine {

using platform::Color;
using platform::Rect;
using platform::Size;
using platform::Vec2;

/// Carries points from one node's space into another's: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns clockwise, both about `pivot`, and puts the pivot at `position`.
    static Transform place(Vec2 position, float degrees, Vec2 scale, Vec2 pivot = {});

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright rectangle around the transformed one.
    Rect apply(const Rect& rect) const;
    /// First `inner`, then this.
    Transform operator*(const Transform& inner) const;
    /// Of a transform that flattens space, one that sends every point far away, so that nothing is hit.
    Transform inverse() const;
};

/// The common area, which may be empty.
Rect intersection(const Rect& first, const Rect& second);

}  // namespace engine
