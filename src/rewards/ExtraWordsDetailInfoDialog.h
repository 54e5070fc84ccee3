/*
 * Declares the word list dialog, whose members hold a snapshot taken when its data is set up.
 * Words found later do not appear until it is opened anew.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/ScrollView.h"
#include "screen/Dialog.h"

namespace glyphora {

struct ExtraWordsDetailInfoDialogViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Text> _pTextContent = child("Text_content");
    Handle<engine::ScrollView> ScrollView = child("ScrollView");
    Handle<engine::Node> extra_xian = child("extra_xian");
    Handle<engine::Node> extra_di01 = child("extra_di01");
    Handle<engine::Node> Sprite_none = child("Sprite_none");
    Handle<engine::Button> _pButtonClose = child("Button_Close");
    Handle<engine::Button> _pButtonOK = child("Button_ok");
};

/// Lists the extra words found in the level in play, in the level's order.
class ExtraWordsDetailInfoDialog : public WithView<Dialog, ExtraWordsDetailInfoDialogViewCsb> {
public:
    ExtraWordsDetailInfoDialog() : WithView("ExtraWordsDetailInfoDialog") {}

private:
    void initData() override;
    void initView() override;
    void initContrl() override;
    void listWords();

    // Copies of the level's words, so drawing the list no longer needs the level.
    std::vector<std::string> _tWordsFound;
    // Shows the extra_di01 node. It stays false when no level is in play.
    bool _bIsAllFound = false;
};

}  // namespace glyphora
