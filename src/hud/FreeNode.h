#pragma once

#include "engine/Widget.h"
#include "hud/ControlGate.h"
#include "screen/Node.h"

namespace glyphora {

struct FreeNodeViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Widget> Image_bg = child("Image_bg");
};

/// The button under the coin counter that opens the free-coins hub.
class FreeNode : public WithView<Node, FreeNodeViewCsb> {
public:
    /// Adds the button to `layer` once the player has come far enough. `counterDock` is the place of the coin
    /// counter's group.
    static void addIfUnlocked(engine::Node& layer, const ControlGate& gate, Vec2 counterDock);

    explicit FreeNode(const ControlGate& gate) : WithView("FreeNode"), _gate(gate) {}

    /// Its first appearance, which ends at `position`.
    void bron(Vec2 position);

private:
    void initView() override { view().play("loop", true); }
    void initContrl() override;

    const ControlGate& _gate;
};

}  // namespace glyphora
