/*
 * Builds and combines flat transforms, in which a point goes to (a*x + c*y + tx, b*x + d*y + ty).
 * place makes one from position, turn and scale, the product applies the inner one first, and
 * inverse leads back. Rectangles stay upright throughout, so a turned one is given as the box
 * around it.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Transform Transform::place(Vec2 position, float degrees, Vec2 scale, Vec2 pivot) {
    Transform result{.a = scale.x, .d = scale.y};
    if (degrees != 0) {
        // The minus sign makes positive degrees turn clockwise with y upwards: 90 takes (1, 0) to
        // (0, -1).
        const float radians = -degrees * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        result = {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y};
    }
    // The translation is still zero here, so this puts the pivot on the position: unturned, with
    // scale 2, pivot (10, 5) and position (100, 100), the origin is (80, 90).
    const Vec2 origin = position - result.apply(pivot);
    result.tx = origin.x;
    result.ty = origin.y;
    return result;
}

Rect Transform::apply(const Rect& rect) const {
    // A quarter turn makes 40 by 20 into 20 by 40; the absolute values keep mirrored scales
    // positive.
    const float width = std::abs(a * rect.width) + std::abs(c * rect.height);
    const float height = std::abs(b * rect.width) + std::abs(d * rect.height);
    return Rect::around(apply(rect.center()), {width, height});
}

Transform Transform::operator*(const Transform& inner) const {
    const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9f;
    const float area = a * d - b * c;
    // A scale of 0 leaves no area and no inverse, so points go to a far place instead of through a
    // division by zero.
    if (std::abs(area) < 1e-12f) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / area, -b / area, -c / area, a / area, (c * ty - d * tx) / area, (b * tx - a * ty) / area};
}

Rect intersection(const Rect& first, const Rect& second) {
    const float x = std::max(first.x, second.x);
    const float y = std::max(first.y, second.y);
    // Without overlap the size stops at 0: the spans 0 to 10 and 20 to 30 give x = 20 and width 0,
    // not -10.
    return {x, y, std::max(0.f, std::min(first.maxX(), second.maxX()) - x),
            std::max(0.f, std::min(first.maxY(), second.maxY()) - y)};
}

}  // namespace engine
