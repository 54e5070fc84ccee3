#pragma once

#include <string>

#include "hud/ButtonEffectNode.h"
#include "hud/ControlGate.h"
#include "hud/DesktopUILayerViewCsb.h"

namespace glyphora {

/// Opens the jar of extra words. It shows each word that arrives, and pulses while the jar is full.
class ExtraWordsButton {
public:
    ExtraWordsButton(ControlsView& view, ControlGate& gate);

    /// Starts or ends the highlight, by the state of the jar.
    void checkEffect();
    void showPreview(const std::string& word);
    void refreshTheme();

private:
    void onButtonExtraClicked();
    void playHighlight();

    const ControlGate& _gate;
    Handle<engine::Button> _pButton;
    Handle<ButtonEffectNode> _pExtraWordsButtonEffect;
    bool _bIsFirstOpenExtraWords = true;
};

}  // namespace glyphora
