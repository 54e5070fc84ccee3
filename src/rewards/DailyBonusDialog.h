#pragma once

#include <vector>

#include "engine/Button.h"
#include "rewards/DailyBonusItemNode.h"
#include "screen/Dialog.h"

namespace glyphora {

struct DailyBonusDialogViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Node> Node_01 = child("Node_01");
    Handle<engine::Node> guanka_bg = child("guanka_bg");
    Handle<engine::Button> button_close = child("button_close");
    Handle<engine::Widget> _pAllScreenTouchLayer = child("Panel_touch");
};

/// The daily login bonus: a week of seven cards, of which today's opens by itself once all are in view. That
/// pays and stores the claim; from then on any tap closes the dialog. Closed earlier, it pays nothing.
class DailyBonusDialog : public WithView<Dialog, DailyBonusDialogViewCsb> {
public:
    DailyBonusDialog() : WithView("DailyBonusDialog") {}

private:
    void showStartAni() override { dimBackground(); }
    void initView() override;
    void initContrl() override;

    void dealWeek();
    void fitScreen();
    void onOpeningEvent(const std::string& text);
    void claim();
    void dismiss();

    int _nCurDate = 0;
    std::vector<Handle<DailyBonusItemNode>> _tItems;
};

}  // namespace glyphora
