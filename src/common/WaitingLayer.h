#pragma once

#include "screen/Layer.h"

namespace glyphora {

/// Dims the screen and takes every touch while the player has to wait for a server.
class WaitingLayer : public WithView<Layer> {
public:
    WaitingLayer() : WithView("WaitingLayer") {}

private:
    void initTouchEvent() override { blockTouches(); }
};

}  // namespace glyphora
