#include "level_maker/Layout.h"

#include <algorithm>
#include <climits>
#include <deque>

#include "level_maker/Chance.h"
#include "level_maker/Grid.h"

namespace level_maker {
namespace {

constexpr int kTriesPerWord = 24;
/// A crossing is worth this many cells of bulk: a found word then gives away letters of others.
constexpr int kCrossingWorth = 7;
/// How much bulk a try may overlook in a move, so that tries differ.
constexpr int kMoveNoise = 14;
/// Long words go in first, give or take this many letters.
constexpr int kOrderNoise = 3;

/// The longer side decides how small the cells are drawn, so it counts on top of the area. The board is
/// wider than it is high, so of two like grids the lower one wins.
int bulkOf(const Bounds& bounds, int crossings) {
    const int longerSide = std::max(bounds.columns(), bounds.rows());
    return bounds.columns() * bounds.rows() + longerSide * longerSide + bounds.rows() -
           crossings * kCrossingWorth;
}

std::deque<Word> inPlacingOrder(const std::vector<Word>& words, platform::Random& random) {
    std::vector<std::pair<int, Word>> ranked;
    for (const Word& word : words)
        ranked.emplace_back(random.between(0, kOrderNoise) - std::ssize(word), word);
    shuffle(ranked, random);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::deque<Word> order;
    for (auto& [rank, word] : ranked) order.push_back(std::move(word));
    return order;
}

bool placeWell(Grid& grid, const Word& word, platform::Random& random) {
    const std::vector<Grid::Move> moves = grid.movesFor(word);
    const Grid::Move* best = nullptr;
    int leastBulk = INT_MAX;
    for (const Grid::Move& move : moves) {
        const int bulk = bulkOf(move.bounds, move.crossings) + random.between(0, kMoveNoise);
        if (bulk >= leastBulk) continue;
        best = &move;
        leastBulk = bulk;
    }
    if (best) grid.play(*best);
    return best != nullptr;
}

std::optional<Grid> tryGrid(const std::vector<Word>& words, platform::Random& random) {
    std::deque<Word> waiting = inPlacingOrder(words, random);
    Grid grid(waiting.front(), random.between(0, 1) == 1);
    waiting.pop_front();
    // A word that fits nowhere yet goes to the back, until a whole round has placed none.
    for (std::size_t refused = 0; !waiting.empty(); waiting.pop_front()) {
        if (placeWell(grid, waiting.front(), random)) {
            refused = 0;
        } else if (++refused == waiting.size()) {
            return std::nullopt;
        } else {
            waiting.push_back(waiting.front());
        }
    }
    return grid;
}

}  // namespace

std::optional<Crossword> layOut(const std::vector<Word>& words, platform::Random& random) {
    std::optional<Crossword> best;
    int leastBulk = INT_MAX;
    for (std::size_t tries = words.size() * kTriesPerWord; tries > 0; --tries) {
        const std::optional<Grid> grid = tryGrid(words, random);
        const int bulk = grid ? bulkOf(grid->bounds(), grid->crossings()) : INT_MAX;
        if (bulk >= leastBulk) continue;
        best = grid->crossword();
        leastBulk = bulk;
    }
    return best;
}

}  // namespace level_maker
