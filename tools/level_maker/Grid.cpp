/*
 * Builds a crossword word by word on a fixed field of squares. movesFor() lists the places where a
 * word can cross those already there, tryMove() checks a place without changing the grid, and
 * play() carries out the move that the caller picked. crossword() then gives the entries, counted
 * from the top left corner.
 */
#include "level_maker/Grid.h"

#include <algorithm>

namespace level_maker {

Bounds Bounds::including(const Entry& entry) const {
    const Cell end = entry.cell(entry.length() - 1);
    return {{std::min(first.x, entry.start.x), std::min(first.y, entry.start.y)},
            {std::max(last.x, end.x), std::max(last.y, end.y)}};
}

// The first word has nothing to cross, so it is played without tryMove(). Starting in the middle
// leaves room on both sides.
Grid::Grid(const Word& first, bool isDown) {
    const Entry entry{first, {kMiddle, kMiddle}, isDown};
    play({.entry = entry, .bounds = {entry.start, entry.cell(entry.length() - 1)}});
}

std::vector<Grid::Move> Grid::movesFor(const Word& word) const {
    std::vector<Move> moves;
    for (const Entry& crossed : _tEntries) {
        for (int along = 0; along < crossed.length(); ++along) {
            const char letter = crossed.word[along];
            for (auto index = word.find(letter); index != Word::npos; index = word.find(letter, index + 1)) {
                Entry entry{word, crossed.cell(along), !crossed.isDown};
                // The entry was first put with its start on the crossing, and now moves back by
                // the letter's index: a down word that crosses at (5, 5) with its letter 2 starts
                // at (5, 3).
                entry.start = entry.cell(-static_cast<int>(index));
                if (std::optional<Move> move = tryMove(std::move(entry))) moves.push_back(std::move(*move));
            }
        }
    }
    return moves;
}

std::optional<Grid::Move> Grid::tryMove(Entry entry) const {
    const Bounds bounds = _bounds.including(entry);
    if (bounds.columns() > kMostColumns || bounds.rows() > kMostRows) return std::nullopt;
    // A letter right before or after the word would make it part of a longer one.
    if (at(entry.cell(-1)).letter || at(entry.cell(entry.length())).letter) return std::nullopt;

    const Cell aside = entry.isDown ? Cell{1, 0} : Cell{0, 1};
    // Counts on from the grid's total, so a move holds the crossings of the whole grid after it.
    int crossings = _nCrossings;
    for (int index = 0; index < entry.length(); ++index) {
        const Cell cell = entry.cell(index);
        const Square& square = at(cell);
        if (square.letter) {
            // A square may be shared by an across and a down word, but not by two in the same
            // direction.
            const bool overlaps = entry.isDown ? square.inDownWord : square.inAcrossWord;
            if (overlaps || square.letter != entry.word[index]) return std::nullopt;
            // An empty square needs empty neighbours to the side, or the new letter would form a
            // word nobody chose. Crossings are exempt, as the crossed word lies there.
            ++crossings;
        } else if (at({cell.x - aside.x, cell.y - aside.y}).letter ||
                   at({cell.x + aside.x, cell.y + aside.y}).letter) {
            return std::nullopt;
        }
    }
    return Move{std::move(entry), bounds, crossings};
}

// Checks nothing, and takes bounds and crossings from the move. A move must therefore come from
// the grid as it is now, not from before another move.
void Grid::play(const Move& move) {
    const Entry& entry = move.entry;
    for (int index = 0; index < entry.length(); ++index) {
        const Cell cell = entry.cell(index);
        Square& square = _tSquares[cell.y][cell.x];
        square.letter = entry.word[index];
        (entry.isDown ? square.inDownWord : square.inAcrossWord) = true;
    }
    _tEntries.push_back(entry);
    _bounds = move.bounds;
    _nCrossings = move.crossings;
}

Crossword Grid::crossword() const {
    Crossword entries = _tEntries;
    for (Entry& entry : entries)
        entry.start = {entry.start.x - _bounds.first.x, entry.start.y - _bounds.first.y};
    return entries;
}

}  // namespace level_maker
