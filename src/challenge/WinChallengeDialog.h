#pragma once

#include "challenge/MedalRow.h"
#include "common/ResultDialog.h"
#include "engine/LoadingBar.h"
#include "engine/Text.h"

namespace glyphora {

struct WinChallengeDialogViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Node> _pNode_1 = child("Node_1");
    Handle<engine::Node> _pNode_2 = child("Node_2");
    Handle<engine::LoadingBar> _pLoadingBar = child("LoadingBar_bar");
    Handle<engine::Text> _pTextCoin = child("Text_coin_num");
    Handle<engine::Text> _pTextDate = child("Text_month");
    MedalRow _tSpriteGrades{{child("Sprite_bronze"), child("Sprite_silver"), child("Sprite_gold")}};
};

/// The result of a challenge level: cleared while lives are left, else lost. It shows how far the day's chain
/// has come and the reward, which the grid has credited. Open it before the clear is entered in the history.
class WinChallengeDialog : public WithView<ResultDialog, WinChallengeDialogViewCsb> {
public:
    WinChallengeDialog() : WithView("WinChallengeDialog") {}

    void update(float dt) override;

private:
    void initData() override;
    void initView() override;
    void initContrl() override;
    void onLoopStarted() override;
    bool onTouchBegin(Vec2 point) override;
    void onTap(Vec2) override;

    /// Pops a medal in under a burst of stars, unless it shows already.
    void showXingXing(engine::Node& medal);

    bool _bCleared = false;
    int _nChaptersCleared = 0;  ///< This level included.
};

}  // namespace glyphora
