#pragma once

#include "board/DictionaryNode.h"
#include "core/Helpers.h"
#include "screen/Layer.h"

namespace glyphora {

struct DebugLayerViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Button> Button_enter = child("Button_enter");
};

/// The screen of the debug session, on which a developer tries out the dictionary panel.
class DebugLayer : public WithView<Layer, DebugLayerViewCsb> {
public:
    DebugLayer() : WithView("DebugLayer") {}

private:
    void initContrl() override {
        if (!isMobilePlatform()) return;
        const Handle<DictionaryNode> dictionary = addChild(create<DictionaryNode>());
        view().Button_enter->onClick([dictionary] { dictionary->lookUpWord("summer"); });
    }
};

}  // namespace glyphora
