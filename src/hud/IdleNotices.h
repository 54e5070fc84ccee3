#pragma once

#include <optional>

#include "screen/Node.h"

namespace glyphora {

/// Prompts a player who does nothing: the hint's bulb wiggles, and in the first levels a hand then shows a
/// word.
class IdleNotices {
public:
    explicit IdleNotices(engine::Node& hintIcon) : _pSpriteHint(hintIcon) {}

    /// Only while the level is in play.
    void update(float dt);
    void reset();

private:
    void showHintAni();

    Handle<engine::Node> _pSpriteHint;
    float _fUnTouchTimeForHintAniCounter = 0;
    /// Counts from a wiggle to the hand.
    std::optional<float> _fUnTouchTimeForGuideAniCounter;
};

}  // namespace glyphora
