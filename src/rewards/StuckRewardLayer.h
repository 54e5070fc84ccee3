#pragma once

#include "data/RewardRows.h"
#include "screen/Dialog.h"

namespace glyphora {

/// The gift for a player who is stuck. The box opens by itself, a tip shows what it held, and that flies to
/// the grid or the coin counter. Closed before the tip has ended, it gives nothing and is not counted.
class StuckRewardLayer : public WithView<Dialog> {
public:
    StuckRewardLayer() : WithView("StuckRewardLayer") {}

    void closeSelf() override;

private:
    void initView() override;
    void onFrameEvent(FrameEventFlags flags) override;

    void showTip(HelpGiftType rewardType);
    void deliver(HelpGiftType rewardType, Vec2 from);

    bool _bGiven = false;
};

}  // namespace glyphora
