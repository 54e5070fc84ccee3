#pragma once

#include <optional>
#include <vector>

#include "data/LevelRows.h"
#include "menus/SelectDialogRow.h"

namespace glyphora {

class SelectDialogSectionItemNode;

struct SelectDialogChapterItemNodeViewCsb : SelectDialogRowViewCsb {
    using SelectDialogRowViewCsb::SelectDialogRowViewCsb;

    Handle<engine::Text> Text_progress = child("Text_progress");
    Handle<engine::Node> Sprite_clear = child("Sprite_clear");
    Handle<engine::Text> Text_clear = child("Text_clear");
    Handle<engine::Node> Sprite_progress_count = child("Sprite_progress_count");
    Handle<engine::Text> Text_progress_count = child("Text_progress_count");
    Handle<engine::Sprite> _pLockPlace = child("Button_bg_lock/Sprite_place");
    Handle<engine::Sprite> _pUnlockPlace = child("Button_bg_unlock/Sprite_place");
};

/// A chapter in the level select, with its progress. Its levels exist only while it is unfolded, and it is
/// drawn only while it is in the list's window.
class SelectDialogChapterItemNode : public WithView<Node, SelectDialogChapterItemNodeViewCsb> {
public:
    SelectDialogChapterItemNode(int id, std::function<void()> onTap);

    /// Shows the chapter as it now stands, in the library in force.
    void refresh();
    void showSectionList();
    void hideSectionList();

    // Lengths in the list's space.
    float getHeight() const { return view().getHeight() * getScale(); }
    /// 0 while the chapter is folded.
    float getSectionListLength() const;
    /// Of one unfolded level.
    float getSectionHeight() const;
    /// How far below the chapter's middle its unfolded level of that index, from 1, comes to rest.
    float getSectionDepth(int index) const { return sectionDrop(index) * getScale(); }

private:
    void initContrl() override { view().onTap(_funcTap); }
    void drawTree(engine::Renderer& renderer, const engine::DrawState& state) override;
    float sectionDrop(int index) const;

    const int _nID;
    const std::function<void()> _funcTap;
    const ChapterInfo* _pInfo = nullptr;
    /// The levels cleared. Nothing while the chapter is locked.
    std::optional<int> _nProgressSectionNum;
    std::vector<Handle<SelectDialogSectionItemNode>> _tSectionItems;
};

}  // namespace glyphora
