#pragma once

#include "screen/Node.h"

namespace glyphora {

/// What layers and dialogs share: `UIManager` opens them by name and learns when they leave the scene.
class Screen : public Node {
public:
    int getUIIndex() const { return _nUIIndex; }

protected:
    using Node::Node;

    /// From now on no touch gets past the screen.
    void blockTouches();

    bool onTouchBegin(Vec2) override { return true; }
    bool onWheel(Vec2, float) override { return _bBlocksTouches; }
    void onExit() override;

private:
    friend class UIManager;

    int _nUIIndex = 0;
    bool _bBlocksTouches = false;
};

}  // namespace glyphora
