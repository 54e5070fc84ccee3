/*
 * Shows one chapter's progress and, while unfolded, owns a list of level nodes that hang below it.
 * refresh looks up the chapter and counts its cleared levels; showSectionList builds on both, so a
 * refresh has to come first. The presence of level nodes is what marks the row as unfolded: it
 * decides the lengths reported to the dialog and whether the row may be skipped in drawing.
 */
#include "menus/SelectDialogChapterItemNode.h"

#include <fmt/core.h>

#include "engine/Renderer.h"
#include "menus/SelectDialogSectionItemNode.h"
#include "player/Lang.h"
#include "player/Library.h"
#include "player/SaveManager.h"

namespace glyphora {
namespace {

using State = SelectDialogSectionItemNode::State;

/// The chapters take turns with this many pictures.
constexpr int kPlaces = 13;
constexpr float kListMargin = 20;
constexpr float kSectionGap = 5;
constexpr float kSlideSeconds = 0.5f;

/// Nothing for a chapter that the player has not reached.
std::optional<int> countCleared(const ChapterInfo& chapter) {
    // With the furthest level at chapter 3, level 5, chapter 2 counts as full, chapter 3 has 4
    // cleared and chapter 4 gives nothing.
    const SectionInfo& furthest = saveManager().getFurthestLevel();
    if (saveManager()._strPassAllChapterSections || chapter.ID < furthest.ChapterID)
        return std::ssize(chapter.SectionIDs);
    if (chapter.ID == furthest.ChapterID) return furthest.SectionIndex - 1;
    return std::nullopt;
}

}  // namespace

SelectDialogChapterItemNode::SelectDialogChapterItemNode(int id, std::function<void()> onTap)
    : WithView("SelectDialogChapterItemNode"), _nID(id), _funcTap(std::move(onTap)) {
    _strPicName.clear();
}

void SelectDialogChapterItemNode::refresh() {
    _pInfo = tableNormalModeChapter().find(_nID);
    _nProgressSectionNum = countCleared(*_pInfo);
    const bool unlocked = _nProgressSectionNum.has_value();
    // An empty optional equals no number, so an unreached chapter does not count as cleared.
    const bool cleared = _nProgressSectionNum == std::ssize(_pInfo->SectionIDs);
    const std::string count =
        fmt::format("{}/{}", _nProgressSectionNum.value_or(0), _pInfo->SectionIDs.size());

    // The two faces have their own count text and picture. The pictures start over after 13, so
    // chapter 14 shows the first again.
    view().showFace(unlocked, fmt::format("{} {}", lang("LANG_CHAPTER"), _nID));
    (unlocked ? view().Text_progress_count : view().Text_progress)->setString(count);
    (unlocked ? view()._pUnlockPlace : view()._pLockPlace)
        ->setSpriteFrame(fmt::format("SelectDialogViewRes1/place_{}.png", (_nID - 1) % kPlaces + 1));
    view().Sprite_clear->setVisible(cleared);
    if (cleared) view().Text_clear->setString(lang("LANG_SELECT_CLEAR"));
    view().Sprite_progress_count->setVisible(!cleared);
}

void SelectDialogChapterItemNode::showSectionList() {
    const int cleared = _nProgressSectionNum.value_or(0);
    int index = 0;
    for (const int id : _pInfo->SectionIDs) {
        ++index;
        // With 4 cleared, levels 1 to 4 are finished, 5 waits and the rest are locked. A fully
        // cleared chapter has no waiting level.
        const State state = index <= cleared       ? State::kFinish
                            : index == cleared + 1 ? State::kWait
                                                   : State::kLock;
        auto& level = addChild(create<SelectDialogSectionItemNode>(id, state), -1);
        // Must precede the slide, because sectionDrop reads the front of this list.
        _tSectionItems.emplace_back(level);
        level.runAction(act::moveTo(kSlideSeconds, {0, -sectionDrop(index)}, Ease::kCubicInOut));
    }
    view().play("open");
}

void SelectDialogChapterItemNode::hideSectionList() {
    for (const auto& level : _tSectionItems) level->removeFromParent();
    _tSectionItems.clear();
    view().play("close");
}

float SelectDialogChapterItemNode::getSectionHeight() const {
    // Multiplied by the row's scale, as the dialog measures in the list's units, while sectionDrop
    // stays in the row's own.
    return _tSectionItems.empty() ? 0 : _tSectionItems.front()->getHeight() * getScale();
}

float SelectDialogChapterItemNode::getSectionListLength() const {
    return _tSectionItems.size() * (getSectionHeight() + kSectionGap);
}

float SelectDialogChapterItemNode::sectionDrop(int index) const {
    // With levels 80 high, the first drops by 105 and the second by 190.
    return kListMargin + index * (_tSectionItems.front()->getHeight() + kSectionGap);
}

void SelectDialogChapterItemNode::drawTree(engine::Renderer& renderer, const engine::DrawState& state) {
    const Rect& window = renderer.visibleArea();
    const float distance = std::abs(state.transform.apply(Vec2{}).y - window.center().y);
    // A folded row is drawn while it overlaps the window: one 200 high in a window of 1000 up to
    // 600 from the centre. An unfolded one is drawn regardless, since its levels can be in view
    // when the row itself is not.
    if (!_tSectionItems.empty() || distance < (window.height + getHeight()) / 2)
        WithView::drawTree(renderer, state);
}

}  // namespace glyphora
