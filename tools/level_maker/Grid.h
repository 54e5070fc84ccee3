#pragma once

#include <array>
#include <optional>
#include <vector>

#include "level_maker/Puzzle.h"

namespace level_maker {

/// The cells that a crossword spans.
struct Bounds {
    Cell first;
    Cell last;

    int columns() const { return last.x - first.x + 1; }
    int rows() const { return last.y - first.y + 1; }
    Bounds including(const Entry& entry) const;
};

/// A crossword that grows word by word. It stays connected and within the board, and every run of two or
/// more cells stays exactly one of its words.
class Grid {
public:
    static constexpr int kMostColumns = 12;
    static constexpr int kMostRows = 11;

    /// A way to add a word, and what the grid is like after it.
    struct Move {
        Entry entry;
        Bounds bounds;
        int crossings = 0;
    };

    Grid(const Word& first, bool isDown);

    std::vector<Move> movesFor(const Word& word) const;
    void play(const Move& move);

    const Bounds& bounds() const { return _bounds; }
    int crossings() const { return _nCrossings; }
    /// With its top left corner at column 0, row 0.
    Crossword crossword() const;

private:
    struct Square {
        char letter = 0;
        bool inAcrossWord = false;
        bool inDownWord = false;
    };

    /// The first word starts in the middle, with room for a whole board and a border in every direction.
    static constexpr int kMiddle = kMostColumns + 1;
    static constexpr int kSide = 2 * kMiddle + 1;

    const Square& at(Cell cell) const { return _tSquares[cell.y][cell.x]; }
    std::optional<Move> tryMove(Entry entry) const;

    std::array<std::array<Square, kSide>, kSide> _tSquares{};
    Crossword _tEntries;
    Bounds _bounds;
    int _nCrossings = 0;
};

}  // namespace level_maker
