/*
 * Declares the dialog in which the player picks one of two words, together with the binding of its
 * three buttons.
 */
#pragma once

#include "engine/Button.h"
#include "screen/Screens.h"

namespace glyphora {

struct EitherLookupDialogViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Button> Button_01 = child("Button_01");
    Handle<engine::Button> Button_02 = child("Button_02");
    Handle<engine::Button> Button_cancel = child("Button_cancel");
};

/// Asks which of two crossing words to look up.
class EitherLookupDialog : public WithView<Dialog, EitherLookupDialogViewCsb> {
public:
    explicit EitherLookupDialog(EitherLookupDialogArgs args)
        : WithView("EitherLookupDialog"), _tArgs(std::move(args)) {}

private:
    void initContrl() override;
    void offer(engine::Button& button, const std::string& word);
    void choose(const std::string& word);

    // Kept from construction, because the words are read only later, when initContrl sets up the
    // buttons.
    EitherLookupDialogArgs _tArgs;
};

}  // namespace glyphora
