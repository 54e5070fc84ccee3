#pragma once

#include <optional>

#include "common/ResultDialog.h"
#include "common/VideoButton.h"

namespace glyphora {

struct WinDialogViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Node> Node_1 = child("Node_1");
    Handle<engine::Node> _pNode_2 = child("Node_2");
    Handle<engine::Sprite> levelclear_pic_03 = child("Node_1/levelclear_pic_03");
    Handle<engine::Node> _pSpriteBox = child("Sprite_box");
    Handle<engine::Text> _pTextTip = child("Sprite_box/Text_tip");
    Handle<engine::Node> _pSpriteCoinFrame = child("levelclear_diban01");
    Handle<engine::Node> _pcoin_num_icon = child("levelclear_diban01/coin");
    Handle<engine::Text> _pcoin_num = child("levelclear_diban01/coin_num");
    Handle<engine::Button> _pButtonVedio = child("Button_vedio");
    Handle<engine::Node> _pSpriteVedioLoading = child("Button_vedio/Sprite_loading");
    Handle<engine::Node> levelclear_frame = child("Ddaily_xiao_1");
};

/// Ends every level of normal mode. A first clear with a reward rolls coins, at once or in the slot machine,
/// and offers a video that triples them. Only a tap leads on; the Back key does not close it.
class WinDialog : public WithView<ResultDialog, WinDialogViewCsb> {
public:
    explicit WinDialog(WinDialogArgs args) : WithView("WinDialog"), _tArgs(args) {}

    void update(float dt) override;

    /// Shows the rolled coins and credits them.
    void payRoll(int coins);
    /// Offers the video that multiplies the roll.
    void showVideoButton();

private:
    void initView() override;
    void initContrl() override;
    void onLoopStarted() override;
    void onTap(Vec2 point) override;
    void closeOver() override;

    void showReward();
    void setCoinsNum(int coins);
    void showSparks();
    void centreCoins();
    void trackClear() const;
    void goNext();
    void openPackage();
    void multiplyRoll();
    void payVideoReward();

    WinDialogArgs _tArgs;
    std::optional<VideoButton> _video;
    int _nShownCoins = 0;
    bool _bVideoRewardOwed = false;
};

}  // namespace glyphora
