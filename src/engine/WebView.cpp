/*
 * Loads a page over HTTP and lays it out as a column of texts in the scroll view. A pulsing notice
 * stands in during the load, and `finishLoading` replaces it with the page or with the failure
 * text. Both ways of showing something clear the content first.
 */
#include "engine/WebView.h"

#include "engine/Attributes.h"
#include "engine/Text.h"
#include "platform/Services.h"

namespace engine {
namespace {

constexpr int kTimeoutMs = 10000;
constexpr float kMargin = 36;
constexpr float kParagraphGap = 16;
constexpr float kTextSize = 27;
constexpr float kHeadingSize = 38;
constexpr float kDotsSize = 90;
constexpr float kPulseSeconds = 0.5f;

}  // namespace

void WebView::loadURL(const std::string& url) {
    showNotice("…", kDotsSize)
        .runAction(
            act::repeatForever(act::sequence({act::fadeTo(kPulseSeconds, kOpaque / 4, Ease::kSineInOut),
                                              act::fadeIn(kPulseSeconds, Ease::kSineInOut)})));
    // Replacing the transfer gives up the earlier one. The callback holds `this`, which is why
    // `onExit` lets go of the transfer.
    _pTransfer = platform::services().http.send({.url = url, .timeoutMs = kTimeoutMs},
                                                [this](const auto& response) { finishLoading(response); });
}

void WebView::configure(Attributes& attributes) {
    ScrollView::configure(attributes);
    if (auto color = attributes.color("color")) _textColor = *color;
    if (auto color = attributes.color("heading-color")) _headingColor = *color;
}

void WebView::finishLoading(const platform::HttpResponse& response) {
    // Any status outside 200 to 299 is read as an empty page and so ends in the failure notice.
    const auto paragraphs = readWebPage(response.status / 100 == 2 ? response.body : "");
    // Cleared before the handler runs, so that `isLoading` is false there and a load which the
    // handler starts is not thrown away.
    _pTransfer.reset();
    if (paragraphs.empty()) {
        showNotice(_strFailure, kTextSize);
    } else {
        showPage(paragraphs);
    }
    if (_funcLoaded) _funcLoaded(!paragraphs.empty());
}

void WebView::showPage(const std::vector<WebParagraph>& paragraphs) {
    clearPage();
    // The full height is known only after the last text, so the texts hang below the column's
    // origin and the column is raised to the top at the end.
    Node& column = contentHolder().add<Node>();
    float depth = kMargin;
    for (const auto& [words, heading] : paragraphs) {
        Text& text = column.add<Text>(words, heading ? "title" : "text", heading ? kHeadingSize : kTextSize);
        text.setTextColor(heading ? _headingColor : _textColor);
        text.setAlignment({0, 1});
        text.setAnchorPoint({0, 1});
        // Fixes the width for wrapping and leaves the height to the text. This must come before
        // the height is read below.
        text.setContentSize({columnWidth(), 0});
        text.setPosition({kMargin, -depth});
        // A first text 40 high puts the second at 36 + 40 + 16 = 92.
        depth += text.getContentSize().height + kParagraphGap;
    }
    setInnerContainerSize({0, depth + kMargin});
    column.setPositionY(getInnerContainerSize().height);
}

// The returned node lasts only until the next `clearPage`.
Node& WebView::showNotice(const std::string& text, float fontSize) {
    clearPage();
    Text& notice = contentHolder().add<Text>(text, "text", fontSize);
    notice.setTextColor(_textColor);
    notice.setContentSize({columnWidth(), 0});
    notice.setPosition(getContentSize().middle());
    return notice;
}

void WebView::clearPage() {
    contentHolder().removeAllChildren();
    setInnerContainerSize({});
}

float WebView::columnWidth() const {
    return getContentSize().width - 2 * kMargin;
}

}  // namespace engine
