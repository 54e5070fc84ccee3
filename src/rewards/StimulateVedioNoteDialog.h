#pragma once

#include <optional>

#include "common/VideoButton.h"
#include "screen/Screens.h"

namespace glyphora {

struct StimulateVedioNoteDialogViewCsb : Csb {
    using Csb::Csb;

    /// A panel that offers a video.
    struct Offer {
        Offer(const Csb& view, const std::string& name)
            : panel(view.child(name)),
              Button_watch(view.child(name + "/Button_watch")),
              Button_close(view.child(name + "/Button_close")),
              animation_jh(view.child(name + "/animation_jh")) {}

        Handle<engine::Node> panel;
        Handle<engine::Button> Button_watch;
        Handle<engine::Button> Button_close;
        Handle<engine::Node> animation_jh;
    };

    Offer freeHints{*this, "Image_bg01"};
    Offer extraWords{*this, "Image_bg03"};
    Handle<engine::Node> thanks = child("Image_bg02");
    Handle<engine::Text> coin_Text = child("Image_bg02/coin_Text");
    Handle<engine::Button> Button_collect = child("Image_bg02/Button_collect");
};

/// Trades a reward video for coins. It shows one of three panels: the offer of free coins, the offer to
/// double the extra-words jar, or the thanks that follow either. The thanks pay their coins exactly once,
/// however they are closed.
class StimulateVedioNoteDialog : public WithView<Dialog, StimulateVedioNoteDialogViewCsb> {
public:
    explicit StimulateVedioNoteDialog(StimulateVedioNoteDialogArgs args)
        : WithView("StimulateVedioNoteDialog"), _tArgs(std::move(args)) {}

    void update(float dt) override;
    void closeSelf() override;

private:
    using Offer = StimulateVedioNoteDialogViewCsb::Offer;

    void initView() override;
    void initContrl() override;

    void offerFreeCoins();
    void offerDoubleJar();
    void showOffer(const Offer& offer, VideoButton::Setup setup);
    void grantFreeCoins();
    void grantDoubleJar();

    void showThanks();
    void collect();

    StimulateVedioNoteDialogArgs _tArgs;
    std::optional<VideoButton> _video;
    int _nRewardNum = 0;
};

}  // namespace glyphora
