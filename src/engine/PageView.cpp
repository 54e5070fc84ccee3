/*
 * Lays pages side by side, one content width apart, and settles each swipe on a page. Unless pages
 * were set before, the content holder's children become the pages on entering.
 */
#include "engine/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTurnSeconds = 0.35f;
/// A swipe turns the page when, with its speed kept up for this long, it would cover this share of it.
constexpr float kMomentumSeconds = 0.15f;
constexpr float kTurningShare = 0.25f;

}  // namespace

void PageView::setPages(const std::vector<Node*>& pages) {
    const Size size = getContentSize();
    for (const auto& child : contentHolder().getChildren()) child->setVisible(false);
    float left = 0;
    for (Node* page : pages) {
        const Vec2 middle = size.middle() + Vec2{left, 0};
        // Shifts the page by its bounding box's centre, so anchor and scale don't matter. At width
        // 300 the second page is centred on x = 450.
        page->setPosition(page->getPosition() + middle - page->getBoundingBox().center());
        page->setVisible(true);
        left += size.width;
    }
    _nPageCount = static_cast<int>(pages.size());
    setInnerContainerSize({left, size.height});
    jumpToPage(0);
}

void PageView::scrollToPage(int index) {
    turnTo(index, kTurnSeconds);
}

void PageView::jumpToPage(int index) {
    turnTo(index, 0);
}

void PageView::turnTo(int index, float seconds) {
    // Without pages the upper bound is -1, and the outer `max` still gives 0.
    _nPage = std::max(0, std::min(index, _nPageCount - 1));
    glideTo(static_cast<float>(_nPage) * getContentSize().width, seconds);
}

void PageView::onEnter() {
    if (_nPageCount > 0) return;
    std::vector<Node*> pages;
    for (const auto& child : contentHolder().getChildren()) pages.push_back(child.get());
    setPages(pages);
}

void PageView::release(float velocity) {
    const int before = _nPage;
    const float width = getContentSize().width;
    // At width 400 on page 1, offset 480 and velocity 200 give 480 + 30 - 400 = 110, above 100, so
    // page 2 follows.
    const float swiped = getOffset() + velocity * kMomentumSeconds - static_cast<float>(before) * width;
    const int direction = swiped > 0 ? 1 : -1;
    scrollToPage(std::abs(swiped) > kTurningShare * width ? before + direction : before);
    if (_nPage != before && _funcChanged) _funcChanged(_nPage);
}

}  // namespace engine
