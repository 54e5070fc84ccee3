#pragma once

#include "core/Language.h"
#include "engine/Button.h"
#include "screen/Dialog.h"

namespace glyphora {

struct LanguageDialogViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Button> _pButton_close = child("Button_close");
    Handle<engine::Node> _planguage_click = child("language_click");
    /// German has no button.
    PerLanguage<Handle<engine::Button>> _tButtonLanguages{.EN = child("Button_1"), .FR = child("Button_2")};
};

/// Changes the texts and the word library together, and goes on where the player left that library.
class LanguageDialog : public WithView<Dialog, LanguageDialogViewCsb> {
public:
    LanguageDialog() : WithView("LanguageDialog") {}

private:
    void initView() override;
    void initContrl() override;
    void mark(Language language);
    void choose(Language language);
};

}  // namespace glyphora
