/*
 * Shows the amount while the pack flies, then calls back and removes itself when the burst ends.
 */
#include "hud/GoldFlyNode.h"

namespace glyphora {

void GoldFlyNode::initView() {
    view()._pTextCoinNum->setString(std::to_string(_nCoin));
    view().play("animation1", true);
}

void GoldFlyNode::onFrameEvent(FrameEventFlags flags) {
    if (!flags.finish || !view().isPlaying("animation2")) return;
    // Called before the removal, which may destroy this node and the callback with it.
    if (_funcOverCallback) _funcOverCallback();
    removeFromParent();
}

}  // namespace glyphora
