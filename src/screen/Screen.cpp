/*
 * Makes a screen swallow touches on request and announces its index when it leaves the scene.
 */
#include "screen/Screen.h"

#include "core/EventManager.h"

namespace glyphora {

void Screen::blockTouches() {
    _bBlocksTouches = true;
    setTouchEnabled(true);
    setSwallowTouches(true);
}

void Screen::onExit() {
    EventManager::getInstance().dispatchEvent(ScreenRemoved{_nUIIndex});
    Node::onExit();
}

}  // namespace glyphora
