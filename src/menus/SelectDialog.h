#pragma once

#include <vector>

#include "engine/Button.h"
#include "engine/ScrollView.h"
#include "screen/Dialog.h"

namespace glyphora {

class SelectDialogChapterItemNode;

struct SelectDialogViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Button> Button_close = child("Button_close");
    Handle<engine::ScrollView> ScrollView_items = child("ScrollView_items");
    Handle<engine::Node> guanka_bg_02 = child("guanka_bg_02");
    Handle<engine::Text> Text_title = child("guanka_bg_02/Text_title");
};

/// The level select: the library's chapters, of which one at a time unfolds into its levels. It is made once
/// a run, with all its rows, and after that only shown and hidden.
class SelectDialog : public WithView<Dialog, SelectDialogViewCsb> {
public:
    SelectDialog() : WithView("SelectDialog") {}

    void closeOver() override { showEndAni(); }
    bool isShowing() const override { return _bIsShowing; }

private:
    using ChapterRow = SelectDialogChapterItemNode;

    void initView() override;
    void initContrl() override { closeOnClick(*view().Button_close); }
    void showStartAni() override;
    void showEndAni() override;
    void refreshCachedView() override;

    void fitToScreen();
    void matchRowsToChapters();
    /// Unfolds or folds the chapter, and scrolls to its row or, with an index from 1, to that level of it.
    void refreshScrollView(int chapterID, bool open, int levelIndex = 0);
    /// Folds the chapter that was open. 0 opens none.
    void unfoldOnly(int chapterID);
    void layOutRows();
    void scrollTo(int chapterID, int levelIndex);
    ChapterRow& rowOf(int chapterID) const { return *_tChapterItems[chapterID - 1]; }

    std::vector<Handle<ChapterRow>> _tChapterItems;
    int _nCurOpenedChapterID = 0;
    bool _bIsShowing = false;
};

}  // namespace glyphora
