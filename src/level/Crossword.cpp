/*
 * Keeps the state of a level's cells and the list of answers still to find. The constructor merges
 * the words of the layout into one map of cells, in which a crossing is a single cell with several
 * owners. After that only hint() and find() change anything: hint() reveals one cell, while find()
 * shows a whole word and takes it off the list. A word can thus be fully visible and still be
 * left, which completedAt() detects.
 */
#include "level/Crossword.h"

#include <algorithm>

#include "core/Helpers.h"
#include "core/Text.h"

namespace glyphora {

std::string_view nameOf(CellState state) {
    return state == CellState::kHide ? "hide" : state == CellState::kHint ? "hint" : "show";
}

Crossword::Crossword(std::vector<WordPosition> layout) : _tAnswerTable(std::move(layout)) {
    for (const auto& [word, positions] : _tAnswerTable) {
        _tCurAnswersLeft.push_back(word);
        int index = 0;
        for (const CellPosition position : positions) {
            const std::string letter = getLetterFromStrByIndex(word, ++index).value_or("");
            // At a crossing the first word creates the cell and later ones only join its owners.
            // With CAT across from (0, 0) and TOP down from (2, 0), the cell (2, 0) holds "T"
            // once, owned by both, and the extent is (2, 2).
            _tCells.try_emplace(position, Cell{.letter = letter}).first->second.owners.push_back(word);
            _extent = {std::max(_extent.x, position.x), std::max(_extent.y, position.y)};
        }
    }
}

std::vector<CellPosition> Crossword::hiddenCells() const {
    std::vector<CellPosition> hidden;
    for (const auto& [position, cell] : _tCells) {
        if (cell.state == CellState::kHide) hidden.push_back(position);
    }
    return hidden;
}

bool Crossword::isAllShown() const {
    const auto hidden = [](const auto& entry) { return entry.second.state == CellState::kHide; };
    // The test for emptiness is needed because none_of() is true for an empty map, which would
    // count as solved.
    return !_tCells.empty() && std::none_of(_tCells.begin(), _tCells.end(), hidden);
}

bool Crossword::isLeft(const std::string& word) const {
    return contains(_tCurAnswersLeft, word);
}

std::vector<CellPosition> Crossword::cellsOf(const std::string& word) const {
    for (const WordPosition& answer : _tAnswerTable) {
        if (answer.word == word) return answer.cells;
    }
    return {};
}

// Works on a copy of the owners and drops those still left. As with the other lookups by cell, a
// position outside the layout makes at() throw.
std::vector<std::string> Crossword::foundAt(CellPosition position) const {
    std::vector<std::string> words = cellAt(position).owners;
    std::erase_if(words, [this](const std::string& word) { return isLeft(word); });
    return words;
}

// Hints, or crossing words, may uncover the last cell of a word nobody spelled. Only the first
// such owner is returned, and it comes back until find() takes it, so call find() before asking
// for another.
std::optional<std::string> Crossword::completedAt(CellPosition position) const {
    const auto hidden = [this](CellPosition cell) { return isHidden(cell); };
    for (const std::string& word : cellAt(position).owners) {
        const std::vector<CellPosition> cells = cellsOf(word);
        if (isLeft(word) && std::none_of(cells.begin(), cells.end(), hidden)) return word;
    }
    return std::nullopt;
}

void Crossword::find(const std::string& word) {
    for (const CellPosition position : cellsOf(word)) _tCells.at(position).state = CellState::kShow;
    // The copy matters: `word` may refer to an element of this very list, handed out by
    // answersLeft(), and erasing shifts the elements under such a reference.
    std::erase(_tCurAnswersLeft, std::string(word));
}

bool Crossword::hint(CellPosition position) {
    // Refusing cells already revealed also keeps a shown cell from falling back to `kHint`.
    if (!isHidden(position)) return false;
    _tCells.at(position).state = CellState::kHint;
    return true;
}

std::optional<CellPosition> Crossword::cellOfKey(const std::string& key) const {
    // Cells are walked by rising column, so "110" names column 1 before it names column 11.
    for (const auto& [position, cell] : _tCells) {
        // A saved "110" fits both (1, 10) and (11, 0); the second is taken only if the first is
        // not in the layout.
        if (key == position.key() || key == std::to_string(position.x) + std::to_string(position.y)) {
            return position;
        }
    }
    return std::nullopt;
}

}  // namespace glyphora
