/*
 * Runs an element's creation steps in a fixed order, and releases its sheets on exit.
 */
#include "screen/Node.h"

namespace glyphora {

void Node::dispose() {
    _sheets = SheetSet(_strPicName);
    initTouchEvent();
    initData();
    // From here on `_pCsb` may be used; the earlier steps run without a view.
    initCsb();
    initCsbInterface();
    initView();
    initContrl();
}

engine::View& Node::loadView() {
    engine::View& view = addChild(engine::View::load(getName() + "View"));
    setFrameEventHandler(view, [this](FrameEventFlags flags) { onFrameEvent(flags); });
    return view;
}

void Node::onExit() {
    _pStateMachineGroup.onExitAllStateMachines();
    _sheets = {};
}

}  // namespace glyphora
