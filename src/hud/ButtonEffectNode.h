#pragma once

#include "screen/Node.h"

namespace glyphora {

/// The sparkle on a button behind which something waits.
class ButtonEffectNode : public WithView<Node> {
public:
    ButtonEffectNode() : WithView("ButtonEffectNode") {}

    void playAni(const std::string& name) { view().play(name, true); }
};

}  // namespace glyphora
