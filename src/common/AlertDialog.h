#pragma once

#include <optional>

#include "common/VideoButton.h"
#include "screen/Screens.h"

namespace glyphora {

struct AlertDialogViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Node> Image_bg = child("Image_bg");
    Handle<engine::Text> Text_content = child("Text_content");
    Handle<engine::Button> Button_ok = child("Button_ok");
    Handle<engine::Button> Button_cancel = child("Button_cancel");
    Handle<engine::Node> juhua = child("juhua");
};

/// A notice or a question, with OK and Cancel. The Back key closes it without running either callback.
class AlertDialog : public WithView<Dialog, AlertDialogViewCsb> {
public:
    explicit AlertDialog(AlertDialogArgs args) : WithView("AlertDialog"), _tArgs(std::move(args)) {}

    void update(float dt) override;

private:
    void initView() override;
    void initContrl() override;
    void offerVideo();
    void answer(const Callback& callback);

    AlertDialogArgs _tArgs;
    std::optional<VideoButton> _video;
};

}  // namespace glyphora
