#pragma once

#include "engine/Text.h"
#include "screen/Node.h"

namespace glyphora {

struct BubbleDialogViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Node> _pImgBGBubbleDialog = child("Image_bg");
    Handle<engine::Text> _pTextBubbleDialog = child("Text");
};

/// The prince's speech bubble. It pops up with a text and fades by itself.
class BubbleDialog : public WithView<Node, BubbleDialogViewCsb> {
public:
    BubbleDialog() : WithView("BubbleDialog") {}

    /// Returns the size that the bubble takes for the text.
    Size say(const std::string& text) {
        constexpr float kPadding = 40;
        engine::Node& background = *view()._pImgBGBubbleDialog;
        view()._pTextBubbleDialog->setString(text);
        background.setContentSize({view()._pTextBubbleDialog->getContentSize().width + kPadding,
                                   background.getContentSize().height});
        view().play("say");
        return background.getContentSize();
    }
};

}  // namespace glyphora
