#pragma once

#include "engine/Button.h"
#include "engine/Particles.h"
#include "engine/RadialProgress.h"
#include "screen/Dialog.h"

namespace glyphora {

struct ExtraWordsRewardInfo;

struct ExtraWordsDialogViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Sprite> _pSpritePoster = child("Sprite_poster");
    Handle<engine::Node> Node_tiles = child("Node_tiles");
    Handle<engine::Particles> Particle_claim = child("Particle_claim");
    Handle<engine::RadialProgress> _pCD = child("LoadingBar_bar");
    Handle<engine::Node> _pSpriteBubble = child("Sprite_bubble");
    Handle<engine::Text> _pTextNum = child("Text_num");
    Handle<engine::Text> Text_collect_num = child("Text_collect_num");
    Handle<engine::Text> _pTextTip = child("Text_tip");
    Handle<engine::Button> _pButtonClaim = child("Button_claim");
    Handle<engine::Button> _pButtonClose = child("Button_close");
    Handle<engine::Button> Button_close1 = child("Button_close1");
    Handle<engine::Button> Button_mulu = child("Button_mulu");
    Handle<engine::Button> Button_help = child("Button_help");
};

/// The jar that extra words fill, step by step. Claiming a full step opens the video offer, which either
/// has the jar pay the plain reward or takes the reward to double it.
class ExtraWordsDialog : public WithView<Dialog, ExtraWordsDialogViewCsb> {
public:
    ExtraWordsDialog() : WithView("ExtraWordsDialog") {}

    bool isFull() const;
    /// The plain claim: after a moment the full jar pays its coins.
    void playGoldFlayAni();
    /// Moves a full jar on to its next step, with the words that are left over, and gives the coins that
    /// the caller now owes the player.
    int takeReward();

private:
    void initData() override { refreshData(); }
    void initView() override { refreshView(); }
    void initContrl() override;

    void refreshData();
    void refreshView();
    void showFilling(float share);
    void setButtonClaimEnabled(bool enabled);
    void payPlainReward();

    int _nCurExtraRewardID = 0;
    int _nCurExtraWordsCollectNum = 0;
    const ExtraWordsRewardInfo* _pInfo = nullptr;  ///< Null past the last step.
};

}  // namespace glyphora
