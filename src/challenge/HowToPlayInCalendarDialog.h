/*
 * Shows one fixed page from its layout, plays the window sound while its controls are set up, and
 * has a single button that closes it.
 */
#pragma once

#include "core/AudioManager.h"
#include "engine/Button.h"
#include "screen/Dialog.h"

namespace glyphora {

struct HowToPlayInCalendarDialogViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Button> Button_close = child("Button_close");
};

/// Explains the daily challenge on one page.
class HowToPlayInCalendarDialog : public WithView<Dialog, HowToPlayInCalendarDialogViewCsb> {
public:
    HowToPlayInCalendarDialog() : WithView("HowToPlayInCalendarDialog") {}

private:
    void initContrl() override {
        closeOnClick(*view().Button_close);
        playEffect(strSoundOpenWindow);
    }
};

}  // namespace glyphora
