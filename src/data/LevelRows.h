#pragma once

#include <algorithm>
#include <compare>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace glyphora {

/// A chapter of normal mode, or one difficulty of the challenge.
struct ChapterInfo {
    int ID = 0;
    /// In play order.
    std::vector<int> SectionIDs;
};

/// What the first clear of a level gives. A challenge level gives it at every clear.
struct FirstRewardInfo {
    int coin = 0;
    /// The reward is a package, opened in the slot machine.
    bool trigger = false;
};

/// The coins that a roll can give, both ends included.
struct CoinRange {
    int min = 0;
    int max = 0;

    bool operator==(const CoinRange&) const = default;
};

/// A level of either mode. Its answers are the words of its `CrossSectionInfo`.
struct SectionInfo {
    int ChapterID = 0;
    int ID = 0;
    /// The wheel's layout file, with its extension.
    std::string LettersInitialLocation;
    /// The level's number as the player sees it.
    int Name = 0;
    /// The position in its chapter, from 1.
    int SectionIndex = 0;
    int ThemeID = 0;
    /// The date of the row's content as YYYYMMDD. Saved extra words carry it.
    int VersionID = 0;
    /// Clearing the level asks the player for a rating.
    bool needAppEvaluate = false;
    std::optional<FirstRewardInfo> FirstReward;
    /// In normal mode, present exactly when `FirstReward` is.
    std::optional<CoinRange> TigerRandomRange;
    /// In wheel order, one upper-case UTF-8 letter each.
    std::vector<std::string> Letters;
    /// Saved games name these by position.
    std::vector<std::string> ExtraWords;
};

/// A cell of the answer grid: column and row, from 0 at the top left.
struct CellPosition {
    int x = 0;
    int y = 0;

    /// The cell's name in the grid and in saved games: "2_1".
    std::string key() const { return std::to_string(x) + "_" + std::to_string(y); }

    auto operator<=>(const CellPosition&) const = default;
};

/// An answer and the cells of its letters, in letter order.
struct WordPosition {
    std::string word;
    std::vector<CellPosition> cells;
};

/// The crossword of a level.
struct CrossSectionInfo {
    int ID = 0;
    /// In the table's order, which is the same at every run.
    std::vector<WordPosition> position;
};

/// Rows that are reached by their `ID`, and walked in its order.
template <class Row>
class TableByID {
public:
    explicit TableByID(std::vector<Row> rows) : _tRows(std::move(rows)) {
        std::sort(_tRows.begin(), _tRows.end(), [](const Row& a, const Row& b) { return a.ID < b.ID; });
    }

    /// Null when no row has the ID.
    const Row* find(int id) const {
        const auto row = std::partition_point(begin(), end(), [id](const Row& each) { return each.ID < id; });
        return row != end() && row->ID == id ? &*row : nullptr;
    }

    int size() const { return static_cast<int>(_tRows.size()); }
    auto begin() const { return _tRows.begin(); }
    auto end() const { return _tRows.end(); }

private:
    std::vector<Row> _tRows;
};

using ChapterTable = TableByID<ChapterInfo>;
using SectionTable = TableByID<SectionInfo>;
using CrossSectionTable = TableByID<CrossSectionInfo>;

}  // namespace glyphora
