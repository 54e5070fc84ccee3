#pragma once

#include "engine/Director.h"

namespace cst {

/// The visible area of the design canvas, in design points from its lower left.
struct VisibleRect {
    static engine::Size size() { return engine::Director::getInstance().getVisibleSize(); }
    static float width() { return size().width; }
    static float height() { return size().height; }
    static engine::Vec2 center() { return size().middle(); }
    static engine::Vec2 top() { return {width() / 2, height()}; }
    static engine::Vec2 bottom() { return {width() / 2, 0}; }
    static engine::Vec2 leftTop() { return {0, height()}; }
    static engine::Vec2 rightTop() { return {width(), height()}; }
    static engine::Vec2 leftBottom() { return {0, 0}; }
    static engine::Vec2 rightBottom() { return {width(), 0}; }
};

}  // namespace cst
