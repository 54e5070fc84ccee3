/*
 * Shows a notice whose collect button just closes it. It pays nothing and checks no count itself,
 * so whoever opens it must know that the videos are used up.
 */
#pragma once

#include "core/AudioManager.h"
#include "engine/Button.h"
#include "screen/Dialog.h"

namespace glyphora {

struct FreeHintUseUpDialogViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Button> _pButton_collect = child("Button_collect");
};

/// Says that the day's free-hint videos are used up.
class FreeHintUseUpDialog : public WithView<Dialog, FreeHintUseUpDialogViewCsb> {
public:
    FreeHintUseUpDialog() : WithView("FreeHintUseUpDialog") {}

private:
    void initContrl() override {
        closeOnClick(*view()._pButton_collect);
        playEffect(strSoundOpenWindow);
    }
};

}  // namespace glyphora
