#pragma once

#include "engine/Scroller.h"

namespace engine {

/// Pages side by side, each as wide as the view, which a swipe turns one at a time. Pages count from 0.
/// Until `setPages` says otherwise, they are the children of `contentHolder()`.
class PageView : public Scroller {
public:
    PageView() : Scroller(Axis::kHorizontal) {}

    /// Shows these children of `contentHolder()` in this order, from the first, and hides the others.
    void setPages(const std::vector<Node*>& pages);
    int getPageCount() const { return _nPageCount; }
    /// The page shown, or being turned to.
    int getCurrentPageIndex() const { return _nPage; }
    /// Neither calls the handler.
    void scrollToPage(int index);
    void jumpToPage(int index);
    /// Called when a swipe turns to another page.
    void onPageChanged(std::function<void(int index)> handler) { _funcChanged = std::move(handler); }

protected:
    void onEnter() override;
    void release(float velocity) override;

private:
    void turnTo(int index, float seconds);

    std::function<void(int)> _funcChanged;
    int _nPageCount = 0;
    int _nPage = 0;
};

}  // namespace engine
