#pragma once

#include "core/AudioManager.h"
#include "engine/Button.h"
#include "screen/Screens.h"

namespace glyphora {

struct TigerMachineDialogViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Button> Button_spine = child("Image_bg/Button_spine");
    Handle<engine::Node> Node_bai = child("PanelCut/Node_bai");
    Handle<engine::Node> Node_shi = child("PanelCut/Node_shi");
    Handle<engine::Node> Node_ge = child("PanelCut/Node_ge");
    Handle<engine::Node> Node_tray = child("Node_tray");
};

/// The slot machine that opens a first clear's package. Its three reels stop on the digits of the roll, units
/// first, and the level-clear dialog below is then paid. There is no way out before that.
class TigerMachineDialog : public WithView<Dialog, TigerMachineDialogViewCsb> {
public:
    explicit TigerMachineDialog(TigerMachineDialogArgs args) : WithView("TigerMachineDialog"), _tArgs(args) {}

private:
    void initContrl() override;
    void onFrameEvent(FrameEventFlags flags) override;

    void disableButton();
    void start();
    void celebrate();

    TigerMachineDialogArgs _tArgs;
    int _nRewardCoin = 0;
    AudioManager::EffectID _pRotationSoundID;
};

}  // namespace glyphora
