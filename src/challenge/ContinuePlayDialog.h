#pragma once

#include <optional>

#include "common/VideoButton.h"
#include "screen/Screens.h"

namespace glyphora {

struct ContinuePlayDialogViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Button> _pButtonIcon = child("Button_num");
    Handle<engine::Button> Button_video = child("Button_video");
    Handle<engine::Button> Button_close = child("Button_close");
    Handle<engine::Node> _pViewLoading = child("juhua");
};

/// Offers new lives for coins or for a reward video. It calls exactly one of its callbacks: closing it in any
/// way without having paid gives up.
class ContinuePlayDialog : public WithView<Dialog, ContinuePlayDialogViewCsb> {
public:
    explicit ContinuePlayDialog(ContinuePlayDialogArgs args)
        : WithView("ContinuePlayDialog"), _tArgs(std::move(args)) {}

    void update(float dt) override;
    void closeSelf() override { answer(_tArgs.cancelCallBack); }

private:
    void initContrl() override;
    void payWithCoins();
    void answer(const Callback& callback);

    ContinuePlayDialogArgs _tArgs;
    std::optional<VideoButton> _video;
};

}  // namespace glyphora
