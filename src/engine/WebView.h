#pragma once

#include "engine/ScrollView.h"
#include "engine/WebPage.h"
#include "platform/Network.h"

namespace engine {

/// Fetches a page and shows its headings and paragraphs as dark text that scrolls. It runs no script and
/// follows no link. Its `frame`, or whatever lies behind it, is the paper.
class WebView : public ScrollView {
public:
    /// Abandons the page under way, if any.
    void loadURL(const std::string& url);
    /// Shown in place of a page that cannot be had or holds no text.
    void setFailureText(std::string text) { _strFailure = std::move(text); }
    /// Called when a load has ended, either way.
    void onLoaded(std::function<void(bool succeeded)> handler) { _funcLoaded = std::move(handler); }
    bool isLoading() const { return _pTransfer != nullptr; }

    void configure(Attributes& attributes) override;

protected:
    void onExit() override { _pTransfer.reset(); }

private:
    void finishLoading(const platform::HttpResponse& response);
    void showPage(const std::vector<WebParagraph>& paragraphs);
    Node& showNotice(const std::string& text, float fontSize);
    void clearPage();
    float columnWidth() const;

    std::unique_ptr<platform::Transfer> _pTransfer;
    std::function<void(bool)> _funcLoaded;
    std::string _strFailure;
    Color _textColor{0x5E, 0x3A, 0x28};
    Color _headingColor{0x6B, 0x3F, 0xB5};
};

}  // namespace engine
