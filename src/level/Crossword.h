#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/LevelRows.h"

namespace glyphora {

/// A cell only ever moves forward through these.
enum class CellState {
    kHide,
    kHint,  ///< Revealed on its own.
    kShow,  ///< A word through it was found.
};

/// "hide", "hint" or "show".
std::string_view nameOf(CellState state);

/// The cells of one level and the answers still to find. Knows nothing of how they are drawn.
class Crossword {
public:
    struct Cell {
        std::string letter;
        /// The answers that pass through the cell, in the layout's order.
        std::vector<std::string> owners;
        CellState state = CellState::kHide;
    };

    Crossword() = default;
    explicit Crossword(std::vector<WordPosition> layout);

    const std::map<CellPosition, Cell>& cells() const { return _tCells; }
    const Cell& cellAt(CellPosition position) const { return _tCells.at(position); }
    /// The largest column and the largest row.
    CellPosition extent() const { return _extent; }
    std::vector<CellPosition> hiddenCells() const;
    /// A hinted cell counts as shown. A level whose layout could not be read is never solved.
    bool isAllShown() const;

    const std::vector<std::string>& answersLeft() const { return _tCurAnswersLeft; }
    bool isAnswer(const std::string& word) const { return !cellsOf(word).empty(); }
    bool isLeft(const std::string& word) const;
    /// In letter order; none for a word that is no answer.
    std::vector<CellPosition> cellsOf(const std::string& word) const;
    /// The answers through a cell that have been found.
    std::vector<std::string> foundAt(CellPosition position) const;
    /// An answer through the cell that is still left although none of its cells is hidden.
    std::optional<std::string> completedAt(CellPosition position) const;

    /// Takes an answer off the list and shows its cells. Any other word changes nothing.
    void find(const std::string& word);
    /// Returns false, and changes nothing, unless the cell was hidden.
    bool hint(CellPosition position);

    /// The cell that a saved key names: "3_0", or "30" as older saves wrote it.
    std::optional<CellPosition> cellOfKey(const std::string& key) const;

private:
    bool isHidden(CellPosition position) const { return cellAt(position).state == CellState::kHide; }

    std::vector<WordPosition> _tAnswerTable;
    std::map<CellPosition, Cell> _tCells;
    std::vector<std::string> _tCurAnswersLeft;
    CellPosition _extent;
};

}  // namespace glyphora
