/*
 * Draws the sprite's frame over the left share of the content; layout and code both set the share
 * through the same clamp.
 */
#include "engine/LoadingBar.h"

#include <algorithm>

#include "engine/Attributes.h"

namespace engine {

void LoadingBar::setPercent(float percent) {
    _fPercent = std::clamp(percent, 0.f, 100.f);
}

void LoadingBar::configure(Attributes& attributes) {
    Sprite::configure(attributes);
    if (auto percent = attributes.number("percent")) setPercent(*percent);
}

void LoadingBar::draw(Renderer& renderer, const DrawState& state) {
    Rect filled = getContentRect();
    // At 25 percent, a width of 200 becomes 50.
    filled.width *= _fPercent / 100;
    if (filled.width > 0) drawFrame(renderer, state, getSpriteFrame(), filled);
}

}  // namespace engine
