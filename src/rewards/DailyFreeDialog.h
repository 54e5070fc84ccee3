/*
 * Declares the hub that describes each way to earn coins as a Row of plain data and then turns the
 * rows into nodes in a scroll view.
 */
#pragma once

#include <vector>

#include "engine/ScrollView.h"
#include "rewards/DailyFreeDialogItemNode.h"

namespace glyphora {

struct DailyFreeDialogViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::ScrollView> ScrollView = child("ScrollView");
    Handle<engine::Button> Button_close = child("Button_close");
};

/// The free-coins hub: lists the ways to earn coins without spending any.
class DailyFreeDialog : public WithView<Dialog, DailyFreeDialogViewCsb> {
public:
    DailyFreeDialog() : WithView("DailyFreeDialog") {}

private:
    using Row = DailyFreeDialogItemNode::Data;

    void initView() override;
    void initContrl() override;

    // The onGo action of both rows captures this hub, so it must not outlive it.
    Row videoRow();
    Row challengeRow();
    void listRows(const std::vector<Row>& rows);
    void offerVideo();
};

}  // namespace glyphora
