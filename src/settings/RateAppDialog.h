#pragma once

#include <array>

#include "engine/Button.h"
#include "screen/Dialog.h"

namespace glyphora {

struct RateAppDialogViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Button> _pButton_close = child("Button_close");
    Handle<engine::Button> _pButton_1 = child("Button_1");
    std::array<Handle<engine::Button>, 5> _tStarButtons{child("Button_one"), child("Button_two"),
                                                        child("Button_three"), child("Button_four"),
                                                        child("Button_five")};
};

/// Asks for one to five stars. A good rating leads to the store page, and the player is never asked again.
class RateAppDialog : public WithView<Dialog, RateAppDialogViewCsb> {
public:
    RateAppDialog() : WithView("RateAppDialog") {}

private:
    void initContrl() override;
    void rate(int stars);
    void commit();

    int _nCurEvaluate = 5;
};

}  // namespace glyphora
