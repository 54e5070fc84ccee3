/*
 * Turns a crossword into cells centred on this node's origin and scales the node to its panel.
 * Cells keep unscaled positions one pitch apart and the scale lies on top, so a change of theme
 * moves no cell and only recomputes the scale. The same pitch sizes the boxes for hit tests and
 * the frame round a word.
 */
#include "board/CellField.h"

#include <algorithm>
#include <cmath>

#include "data/Tables.h"

namespace glyphora {

// With a pitch of 100, an extent of 9 by 9 and a margin of 0.5, both sides need 1000. In an area
// of 1000 by 800 the shape is 0.8, the width allows 1.25 and the height 0.64, so the scale is
// 0.64.
float gridScale(CellPosition extent, float pitch, float margin, Size area) {
    const float width = pitch * (static_cast<float>(extent.x) + 2 * margin);
    const float height = pitch * (static_cast<float>(extent.y) + 2 * margin);
    if (width <= area.width && height <= area.height) return 1;
    // A panel that is wider than high lends a grid some of its side margins, and keeps some height back.
    const float shape = area.height / area.width;
    return std::min(area.width / width / shape, shape * area.height / height);
}

CellField::CellField(const Crossword& crossword, Size area, int themeID)
    : _extent(crossword.extent()), _nBgContentSize(area) {
    setName("NodeAnswersRoot");
    for (const auto& [position, content] : crossword.cells()) {
        AnswerCell& cell = add<AnswerCell>(content, themeID);
        _nSlotWidth = cell.getPitch();
        // Half pitches centre odd and even extents alike: with an extent of 4 and a pitch of 100,
        // x runs from -200 to 200. Rows are turned over, since y grows upward.
        const Vec2 halfSteps{static_cast<float>(2 * position.x - _extent.x),
                             static_cast<float>(_extent.y - 2 * position.y)};
        cell.setPosition(halfSteps * (_nSlotWidth / 2));
        _tAnswersNodes.emplace(position, cell);
    }
    _pSelectedMaskPanel =
        addChild(std::make_unique<engine::Sprite>("CommonRes1/xuanzhong_an.png"), kZorder::kMaskLayer);
    _pSelectedMaskPanel->setName("SelectedMaskPanel");
    hideHighlight();
    // Needs the pitch that the loop has taken from the cells.
    updateAnswerPannelScale(themeID);
}

Rect CellField::boxOf(CellPosition position) const {
    return getWorldTransform().apply(Rect::around(at(position).getPosition(), {_nSlotWidth, _nSlotWidth}));
}

std::optional<CellPosition> CellField::cellUnder(Vec2 point) const {
    for (const auto& [position, cell] : _tAnswersNodes) {
        if (boxOf(position).contains(point)) return position;
    }
    return std::nullopt;
}

void CellField::setTapHandler(const TapHandler& handler) {
    for (const auto& [position, cell] : _tAnswersNodes) {
        cell->getTapTarget().addTouchEventListener(std::bind_front(handler, position));
    }
}

void CellField::highlight(CellPosition first, CellPosition last) {
    const Vec2 from = at(first).getPosition();
    const Vec2 to = at(last).getPosition();
    // Four cells in a row at a pitch of 100 lie 300 apart from first to last, which gives a frame
    // 500 long and 150 across.
    const auto cover = [this](float span) {
        return span == 0 ? 1.5f * _nSlotWidth : std::abs(span) + 2 * _nSlotWidth;
    };
    _pSelectedMaskPanel->setContentSize({cover(to.x - from.x), cover(to.y - from.y)});
    _pSelectedMaskPanel->setPosition((from + to) / 2);
    _pSelectedMaskPanel->setVisible(true);
}

void CellField::refreshTheme(int themeID) {
    updateAnswerPannelScale(themeID);
    for (const auto& [position, cell] : _tAnswersNodes) cell->refreshTheme(themeID);
}

void CellField::updateAnswerPannelScale(int themeID) {
    setScale(gridScale(_extent, _nSlotWidth, themeInfo(themeID).UIInfo.answerZone.zoom, _nBgContentSize));
}

}  // namespace glyphora
