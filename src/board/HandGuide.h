#pragma once

#include "board/Wheel.h"

namespace glyphora {

/// The hand that shows an idle player how to draw a word. Its stroke is never judged.
class HandGuide : public engine::Sprite {
public:
    explicit HandGuide(Wheel& wheel);

    void trace(const std::string& word);
    /// Takes the hand and its stroke away, if it is tracing.
    void finish();
    /// Once a frame: the stroke follows the hand as it would a finger.
    void guideOperate();

private:
    Wheel& _wheel;
    bool _bTracing = false;
};

}  // namespace glyphora
