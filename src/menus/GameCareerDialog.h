#pragma once

#include "engine/Button.h"
#include "engine/ScrollView.h"
#include "screen/Screens.h"

namespace glyphora {

struct GameCareerDialogViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Node> Node_1 = child("Node_1");
    Handle<engine::ScrollView> ScrollView = child("ScrollView");
    Handle<engine::Node> guanka_bg = child("guanka_bg");
    Handle<engine::Button> Button_close = child("Button_close");
};

/// The player's achievements along a path that fills the screen, the newest at the top.
class GameCareerDialog : public WithView<Dialog, GameCareerDialogViewCsb> {
public:
    explicit GameCareerDialog(GameCareerDialogArgs args)
        : WithView("GameCareerDialog"), _tArgs(std::move(args)) {}

private:
    float getOpenScale() const override { return 1; }
    void initView() override;
    void initContrl() override;
    void addPath(int entries);
    void fitToScreen();

    GameCareerDialogArgs _tArgs;
};

}  // namespace glyphora
