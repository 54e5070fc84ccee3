/*
 * Slides a panel with a word's dictionary page up from below the screen and down again, and keeps
 * the controls, the banner and the grid's frame in step with it. The showing flag pairs the two
 * halves: the controls are pushed away on opening and pulled back on closing, once each, however
 * many words are looked up in between.
 */
#include "board/DictionaryNode.h"

#include "core/BuildSettings.h"
#include "core/Helpers.h"
#include "core/Log.h"
#include "core/Text.h"
#include "level/GamingManager.h"
#include "online/Advertising.h"
#include "online/EventLog.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/SaveManager.h"

namespace glyphora {
namespace {

constexpr float kSlideSeconds = 0.5f;
/// The edge of the book above its page.
constexpr float kCoverHeight = 26;

float panelHeight() {
    return 0.55f * VisibleRect::height();
}

}  // namespace

void DictionaryNode::initView() {
    const float width = VisibleRect::width();
    view()._pNode->setPositionX(width / 2);
    view().Image_page->setContentSize({width, panelHeight() + view().Image_page->getPosition().y});
    view()._pButtonClose->setPosition({width / 2 + 3, -2});
    if (isMobilePlatform()) addWebView();
    // The panel hangs below its origin. On a screen 1000 high it is 550 tall, waits at -550 and
    // slides to 550, where its foot meets the bottom of the screen.
    setPosition({0, -panelHeight()});
}

void DictionaryNode::addWebView() {
    _pWebView = view()._pNode->add<engine::WebView>();
    _pWebView->setName("WebView");
    _pWebView->setContentSize({VisibleRect::width(), panelHeight() - kCoverHeight});
    _pWebView->setPositionY(-kCoverHeight);
    _pWebView->setAnchorPoint({0.5f, 1});
    // The web view takes over the layout's notice for a failed load. Where there is no web view,
    // the notice itself stays in sight.
    _pWebView->setFailureText(view().Text_unavailable->getString());
    _pWebView->onLoaded([](bool) { cclog("onWebViewDidFinishLoading, url is "); });
    view().Text_unavailable->setVisible(false);
}

void DictionaryNode::initContrl() {
    view()._pButtonClose->onClick([this] {
        // Tied to the button: a call to closeSelf from elsewhere brings no such advertisement.
        showInterADS(kType::kADSPosition::searchWord);
        closeSelf();
    });
}

void DictionaryNode::lookUpWord(const std::string& word) {
    if (_pWebView) {
        cclog("onWebViewShouldStartLoading, url is ");
        _pWebView->loadURL(buildSettings().dictionaryUrl + "/browse/" + percentEncode(word));
    }
    eventLog().postSearchWord(word);
    slideTo(panelHeight());
    view()._pButtonClose->setTouchEnabled(true);
    if (saveManager()._strShowBannerAdState) cst::helpFunc().hideADBanner();
    if (const auto& controls = gamingManager()._pDesktopUILayer; controls && !_bIsShowing)
        controls->actUI(Controls::Slide::kPush);
    _bIsShowing = true;
}

void DictionaryNode::closeSelf() {
    if (!_bIsShowing) return;
    slideTo(-panelHeight());
    view()._pButtonClose->setTouchEnabled(false);
    showBannerADS();
    if (const auto& controls = gamingManager()._pDesktopUILayer) controls->actUI(Controls::Slide::kPull);
    if (AnswerGrid* grid = gamingManager().getAnswerNode()) grid->hideSelectedMask();
    _bIsShowing = false;
}

void DictionaryNode::slideTo(float y) {
    // A look-up during the closing slide would otherwise leave two moves pulling against each
    // other.
    stopAllActions();
    runAction(act::moveTo(kSlideSeconds, {0, y}, Ease::kSineIn));
}

}  // namespace glyphora
