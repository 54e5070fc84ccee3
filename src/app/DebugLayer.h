#pragma once

#include "board/DictionaryNode.h"
#include "core/Helpers.h"
#include "screen/Layer.h"

namespace glyphora {

/// The screen of the debug session, on which a developer tries out the dictionary panel.
class DebugLayer : public WithView<Layer> {
public:
    DebugLayer() : WithView("DebugLayer") {}

private:
    void initContrl() override {
        if (!isMobilePlatform()) return;
        const Handle<DictionaryNode> dictionary = addChild(create<DictionaryNode>());
        const Handle<engine::Button> enter = view().child("Button_enter");
        enter->onClick([dictionary] { dictionary->lookUpWord("summer"); });
    }
};

}  // namespace glyphora
