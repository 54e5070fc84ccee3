#pragma once

#include "engine/Button.h"
#include "engine/PageView.h"
#include "screen/Screens.h"

namespace glyphora {

struct HowToPlayDialogViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Node> Image_bg = child("Image_bg");
    Handle<engine::PageView> PageView = child("PageView");
    Handle<engine::Node> Sprite_page_cur_point = child("Sprite_page_cur_point");
    Handle<engine::Button> Button_close = child("Button_close");
    Handle<engine::Button> Button_close1 = child("Button_close1");
    Handle<engine::Button> Button_left = child("Button_left");
    Handle<engine::Node> Button_right = child("Button_right");
    Handle<engine::Button> Button_right2 = child("Button_right2");

    /// Both count from 1.
    Handle<engine::Node> panel(int number) const { return child("Panel_" + std::to_string(number)); }
    Handle<engine::Node> point(int number) const {
        return child("Sprite_page_point" + std::to_string(number));
    }
};

/// The tutorial: all eight pages, or a chosen list of them. Showing a list moves the player on to the next
/// scheduled one.
class HowToPlayDialog : public WithView<Dialog, HowToPlayDialogViewCsb> {
public:
    explicit HowToPlayDialog(HowToPlayDialogArgs args)
        : WithView("HowToPlayDialog"), _tPanels(std::move(args.pagesIndexes)) {}

private:
    void initView() override;
    void initContrl() override;
    void setPictures();
    void layOutPoints();
    void turnTo(int index);
    void refreshPage();

    std::vector<int> _tPanels;  ///< The panels' numbers, in showing order.
};

}  // namespace glyphora
