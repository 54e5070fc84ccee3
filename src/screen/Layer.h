#pragma once

#include "screen/Screen.h"

namespace glyphora {

/// A full-screen part of a session. Its own space is the world's; its view stands in the middle of the
/// screen.
class Layer : public Screen {
protected:
    using Screen::Screen;

    void initCsbInterface() override {
        if (_pCsb) _pCsb->_pNode->setPosition(VisibleRect::center());
    }
};

}  // namespace glyphora
