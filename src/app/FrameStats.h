#pragma once

#include "engine/Text.h"

namespace glyphora {

/// Shows the frame rate and the number of nodes in the lower left corner, for developers.
class FrameStats : public engine::Text {
public:
    FrameStats();

private:
    void step(float dt) override;

    float _fSeconds = 0;
    int _nFrames = 0;
};

}  // namespace glyphora
