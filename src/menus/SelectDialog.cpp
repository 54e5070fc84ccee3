/*
 * Keeps one row for each chapter of the table and lays them all out anew when one folds or
 * unfolds. The rows stand in chapter order, so chapter 1 is at index 0, and the number of the open
 * chapter, 0 for none, is the state that tapping, hiding and refreshing share. A refresh folds the
 * open chapter, matches the rows to the table, then opens the chapter of the furthest level and
 * scrolls to that level.
 */
#include "menus/SelectDialog.h"

#include <fmt/core.h>

#include "core/Log.h"
#include "menus/SelectDialogChapterItemNode.h"
#include "player/Lang.h"
#include "player/Library.h"
#include "player/SaveManager.h"
#include "player/ScreenFit.h"

namespace glyphora {
namespace {

constexpr float kCloseButtonPull = 0.08f;
constexpr float kScrollSeconds = 0.5f;
/// What the scrolling reckons with between two levels.
constexpr float kScrollGap = 7;

}  // namespace

void SelectDialog::initView() {
    // Comes first, because the layout reads the list's size and centres the rows in its width.
    fitToScreen();
    matchRowsToChapters();
    layOutRows();
}

void SelectDialog::fitToScreen() {
    const float scale = getAdaptationScale();
    const float drop = getNotchDrop();
    engine::Node& close = *view().Button_close;
    for (engine::Node* node : {&*view().guanka_bg_02, &close}) {
        node->setScale(scale);
        node->setPositionY(node->getPosition().y - drop);
    }
    close.setPositionX(close.getPosition().x * (1 - kCloseButtonPull));
    const Size list = view().ScrollView_items->getContentSize();
    view().ScrollView_items->setContentSize({list.width * scale, list.height - drop});
}

void SelectDialog::showStartAni() {
    dimBackground();
    view()._pNode->setVisible(true);
    setVisible(true);
    setTouchEnabled(true);
    _bIsShowing = true;
}

void SelectDialog::showEndAni() {
    setTouchEnabled(false);
    unfoldOnly(0);
    _bIsShowing = false;
    // The list is gone at once; only the dimming lingers, and takes no touches.
    view()._pNode->setVisible(false);
    undimBackground([this] { setVisible(false); });
}

void SelectDialog::refreshCachedView() {
    view().Text_title->setString(lang("LANG_TITLE_SELECT"));
    // Folding must precede the matching, which may remove the open row and leave its number
    // pointing past the end of the rows.
    unfoldOnly(0);
    matchRowsToChapters();
    for (const ChapterInfo& chapter : tableNormalModeChapter()) cclog(std::to_string(chapter.ID));
    cclog(fmt::format("items num={}", _tChapterItems.size()));

    const SectionInfo& furthest = saveManager().getFurthestLevel();
    refreshScrollView(furthest.ChapterID, true, furthest.SectionIndex);
    view().play("in");
}

void SelectDialog::matchRowsToChapters() {
    const int chapters = tableNormalModeChapter().size();
    // Rows come and go at the end, which keeps a chapter's ID one above its index.
    while (std::ssize(_tChapterItems) > chapters) {
        _tChapterItems.back()->removeFromParent();
        _tChapterItems.pop_back();
    }
    for (int id = std::ssize(_tChapterItems) + 1; id <= chapters; ++id) {
        // A tap on the open chapter folds it, on another unfolds that one. The test runs at the
        // tap, not when the row is made.
        auto row = create<ChapterRow>(id, [this, id] { refreshScrollView(id, id != _nCurOpenedChapterID); });
        row->setScale(getAdaptationScale());
        _tChapterItems.emplace_back(view().ScrollView_items->contentHolder().addChild(std::move(row)));
    }
    // Old rows are refreshed too, since progress or the table may have changed.
    for (const Handle<ChapterRow>& row : _tChapterItems) row->refresh();
}

void SelectDialog::refreshScrollView(int chapterID, bool open, int levelIndex) {
    // Must come before the scrolling, which needs the new length of the list and the height of the
    // unfolded levels.
    unfoldOnly(open ? chapterID : 0);
    scrollTo(chapterID, levelIndex);
}

void SelectDialog::unfoldOnly(int chapterID) {
    if (chapterID == _nCurOpenedChapterID) return;
    if (_nCurOpenedChapterID != 0) rowOf(_nCurOpenedChapterID).hideSectionList();
    _nCurOpenedChapterID = chapterID;
    if (chapterID != 0) rowOf(chapterID).showSectionList();
    layOutRows();
}

void SelectDialog::layOutRows() {
    engine::ScrollView& list = *view().ScrollView_items;
    float length = 0;
    for (const Handle<ChapterRow>& row : _tChapterItems)
        length += row->getHeight() + row->getSectionListLength();
    list.setInnerContainerSize({list.getContentSize().width, length});

    const Size inner = list.getInnerContainerSize();
    // Heights count from the bottom, so the total has to be set before the first row can be
    // placed. In a content of 600, a first row of 100 with 300 of levels stands at 550, and the
    // next, also 100 high, at 150.
    float top = inner.height;
    for (const Handle<ChapterRow>& row : _tChapterItems) {
        row->setPosition({inner.width / 2, top - row->getHeight() / 2});
        top -= row->getHeight() + row->getSectionListLength();
    }
}

void SelectDialog::scrollTo(int chapterID, int levelIndex) {
    engine::ScrollView& list = *view().ScrollView_items;
    const float length = list.getInnerContainerSize().height;
    const float window = list.getContentSize().height;
    cclog(fmt::format("newLength={}", length));
    cclog(fmt::format("ScrHeight{}={}", levelIndex > 0 ? 1 : 2, length));
    // A list that fits needs no scrolling, and the divisor at the end would be zero or negative.
    if (length <= window) return;

    // The further down the list something lies, the lower it comes to stand in the window.
    const ChapterRow& row = rowOf(chapterID);
    const float depth = length - row.getPosition().y;
    // With a length of 2000, a window of 800 and a row at depth 500, the offset is 500 / 2000 *
    // 1200 = 300, so the row stands 200 below the window's top.
    float offset = (depth + levelIndex * (row.getSectionHeight() + kScrollGap)) / length * (length - window);
    // Near the ends of the list that alone would cut the chapter's row or the level in half.
    offset = std::min(offset, depth - row.getHeight() / 2);
    const float reach = levelIndex > 0 ? row.getSectionDepth(levelIndex) : 0;
    // This lower bound is applied last and wins over the upper one. A row 100 high at depth 1950
    // raises the offset from 1170 to 1200, the very end.
    offset = std::max(offset, depth + reach + row.getHeight() / 2 - window);
    list.scrollToPercentVertical(100 * offset / (length - window), kScrollSeconds);
}

}  // namespace glyphora
