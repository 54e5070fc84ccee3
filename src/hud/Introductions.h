#pragma once

#include "hud/ControlGate.h"
#include "hud/DesktopUILayerViewCsb.h"

namespace glyphora {

/// Presents the extra-words button or the super hint in the level that unlocks it, and then opens the
/// tutorial page that waits for that.
class Introductions {
public:
    /// Starts the one that is due, if any.
    Introductions(ControlsView& view, ControlGate& gate);

    /// Meanwhile neither the controls nor the board take touches.
    bool isRunning() const { return _nRunning > 0; }

private:
    void introduceExtraWords();
    void introduceSuperHint();
    /// Shows `effect` until `presentation` has run on `group`.
    void showActivedEffect(engine::Node& group, engine::Node& effect, engine::Action presentation);

    ControlsView& _view;
    ControlGate& _gate;
    int _nRunning = 0;
};

}  // namespace glyphora
