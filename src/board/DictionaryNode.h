#pragma once

#include "engine/Button.h"
#include "engine/WebView.h"
#include "level/Board.h"
#include "screen/Node.h"

namespace glyphora {

struct DictionaryNodeViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Node> Image_page = child("Image_page");
    Handle<engine::Text> Text_unavailable = child("Text_unavailable");
    Handle<engine::Button> _pButtonClose = child("Button_close");
};

/// The panel that slides up over the wheel and shows the dictionary's page for a word, while the controls
/// slide away. Only a phone has the web view that loads the page.
class DictionaryNode : public WithView<Node, DictionaryNodeViewCsb>, public DictionaryPanel {
public:
    DictionaryNode() : WithView("DictionaryNode") {}

    bool isShowing() const override { return _bIsShowing; }
    void lookUpWord(const std::string& word) override;
    void closeSelf() override;

private:
    void initView() override;
    void initContrl() override;
    void addWebView();
    void slideTo(float y);

    Handle<engine::WebView> _pWebView;
    bool _bIsShowing = false;
};

}  // namespace glyphora
