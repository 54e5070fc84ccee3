#pragma once

#include "core/Definitions.h"
#include "engine/Director.h"
#include "fuzz/FuzzDevice.h"
#include "host/SdlCanvas.h"

namespace fuzz {

/// An empty scene, drawn by the real renderer. It is made anew for each input, so that no file is remembered.
class FuzzStage {
public:
    FuzzStage() {
        using namespace glyphora;
        director.setDefaultFonts(strTextFontName, strTitleFontName, strButtonTextAndNumFontName);
    }
    ~FuzzStage() { director.clearScene(); }

    void draw() {
        auto& canvas = static_cast<host::SdlCanvas&>(platform::services().canvas);
        canvas.beginFrame();
        director.draw();
        canvas.endFrame();
        // The driver holds on to every picture until it has really drawn it.
        canvas.waitForFrame();
    }

    engine::Director director{1366};
};

}  // namespace fuzz
