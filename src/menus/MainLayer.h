#pragma once

#include "engine/Button.h"
#include "player/SaveManager.h"
#include "screen/Screens.h"

namespace glyphora {

struct MainLayerViewCsb : Csb {
    using Csb::Csb;

    /// The remote switch chooses between two figures, each with its own buttons.
    const std::string _strFigure = saveManager()._mainLayerShowPrince ? "xiaoren_1" : "xiaoren";

    Handle<engine::Node> _pSpriteLogo = child("LOGO");
    Handle<engine::Node> _pBox = child(_strFigure);
    Handle<engine::Node> _pFrame1 = child(_strFigure + "/frame1");
    Handle<engine::Node> _pFrame2 = child(_strFigure + "/frame2");
    Handle<engine::Button> _pButtonStart1 = child(_strFigure + "/frame1/Button_start");
    Handle<engine::Button> _pButtonStart2 = child(_strFigure + "/frame2/Button_start");
    Handle<engine::Button> _pButtonCalendar1 = child(_strFigure + "/Button_day");
    Handle<engine::Node> _pSpriteRedPoint1 = child(_strFigure + "/hongdian");
    Handle<engine::Node> _pCareerNode = child("Node_shengya_bottom");
    Handle<engine::Button> _pButtonCareer = child("Button_shengya");
    Handle<engine::Node> _pCareerRedTip = child("hongdian_1");
};

/// The title screen. Start leads to the player's next level and the daily-challenge button to the calendar;
/// both log in on the way, without waiting for the answer.
class MainLayer : public WithView<Layer, MainLayerViewCsb> {
public:
    MainLayer() : WithView("MainLayer") {}

private:
    void initTouchEvent() override { blockTouches(); }
    void initView() override;
    void initContrl() override;
    void onFrameEvent(FrameEventFlags flags) override;

    void showFigure();
    void refreshCareerRedTip();
    void openCareer();
};

}  // namespace glyphora
