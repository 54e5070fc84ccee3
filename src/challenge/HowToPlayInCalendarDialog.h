#pragma once

#include "core/AudioManager.h"
#include "engine/Button.h"
#include "screen/Dialog.h"

namespace glyphora {

/// Explains the daily challenge on one page.
class HowToPlayInCalendarDialog : public WithView<Dialog> {
public:
    HowToPlayInCalendarDialog() : WithView("HowToPlayInCalendarDialog") {}

private:
    void initContrl() override {
        const Handle<engine::Button> close = view().child("Button_close");
        closeOnClick(*close);
        playEffect(strSoundOpenWindow);
    }
};

}  // namespace glyphora
