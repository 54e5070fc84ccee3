#pragma once

#include <string>

#include "engine/Button.h"
#include "screen/Screens.h"

namespace glyphora {

struct DailyFreeDialogItemNodeViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Node> Image_bg = child("Image_bg");
    Handle<engine::Sprite> icon = child("icon");
    Handle<engine::Text> Text_1 = child("Text_1");
    Handle<engine::Text> Text_2 = child("Text_2");
    Handle<engine::Button> Button_go = child("Button_go");
};

/// A row of the free-coins hub: one way to earn coins. Its origin is its top left.
class DailyFreeDialogItemNode : public WithView<Node, DailyFreeDialogItemNodeViewCsb> {
public:
    struct Data {
        std::string image;
        std::string title;
        std::string desc;
        Callback onGo;
    };

    explicit DailyFreeDialogItemNode(Data data)
        : WithView("DailyFreeDialogItemNode"), _pItemData(std::move(data)) {}

    Size getSize() const { return view().Image_bg->getContentSize(); }

private:
    void initView() override;
    void initContrl() override;

    Data _pItemData;
};

}  // namespace glyphora
