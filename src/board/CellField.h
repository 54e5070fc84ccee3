#pragma once

#include <functional>
#include <map>
#include <optional>

#include "board/AnswerCell.h"

namespace glyphora {

/// The scale at which a grid of that extent is drawn in `area`, with `margin` cells to spare on every side.
float gridScale(CellPosition extent, float pitch, float margin, Size area);

/// The cells of a crossword, laid out around this node's origin and scaled to fit their panel.
class CellField : public engine::Node {
public:
    using TapHandler = std::function<void(CellPosition, engine::TouchEvent)>;

    CellField(const Crossword& crossword, Size area, int themeID);

    AnswerCell& at(CellPosition position) const { return *_tAnswersNodes.at(position); }
    /// On the screen, whatever the cell's animations do.
    Rect boxOf(CellPosition position) const;
    /// The cell under a point of the screen.
    std::optional<CellPosition> cellUnder(Vec2 point) const;
    /// From now on the cells take the touches that begin on them.
    void setTapHandler(const TapHandler& handler);

    /// Frames the straight run of cells between these two.
    void highlight(CellPosition first, CellPosition last);
    void hideHighlight() { _pSelectedMaskPanel->setVisible(false); }

    void refreshTheme(int themeID);

private:
    void updateAnswerPannelScale(int themeID);

    std::map<CellPosition, Handle<AnswerCell>> _tAnswersNodes;
    Handle<engine::Sprite> _pSelectedMaskPanel;
    CellPosition _extent;
    Size _nBgContentSize;
    float _nSlotWidth = 0;
};

}  // namespace glyphora
