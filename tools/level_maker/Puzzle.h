#pragma once

#include <vector>

#include "level_maker/Word.h"

namespace level_maker {

struct Cell {
    int x = 0;
    int y = 0;
};

/// An answer in its grid.
struct Entry {
    Word word;
    Cell start;
    bool isDown = false;

    int length() const { return static_cast<int>(word.size()); }
    /// The cell of a letter. An index outside the word gives a cell on the same line.
    Cell cell(int index) const {
        return isDown ? Cell{start.x, start.y + index} : Cell{start.x + index, start.y};
    }
};

using Crossword = std::vector<Entry>;

/// What there is to solve in a level.
struct Puzzle {
    /// In wheel order.
    Word letters;
    Crossword crossword;
    std::vector<Word> extraWords;
};

}  // namespace level_maker
