/*
 * Plays the opening animation once and then loops; touches are ignored until the loop runs, so the
 * amount can't be dismissed while the box opens.
 */
#include "menus/WelcomeLayer.h"

namespace glyphora {

void WelcomeLayer::initView() {
    view().play("born");
    view()._pTextCoinNum->setString("+" + std::to_string(_tArgs.icon));
}

void WelcomeLayer::onFrameEvent(FrameEventFlags flags) {
    if (flags.finish && view().isPlaying("born")) view().play("loop", true);
}

void WelcomeLayer::onTouchEnded(Vec2) {
    if (view().isPlaying("loop")) closeSelf();
}

}  // namespace glyphora
