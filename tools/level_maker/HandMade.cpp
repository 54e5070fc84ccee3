/*
 * Turns the rows that a JSON file holds under one flag into puzzles keyed by level ID. Each
 * drawing is read as lines of text, scanned for runs of letters in both directions, and the
 * crossword so found is then used to work out the extra words when the row brings none.
 */
#include "level_maker/HandMade.h"

#include <nlohmann/json.hpp>

#include "level_maker/Wheel.h"
#include "level_maker/WordLists.h"

namespace level_maker {
namespace {

constexpr char kNoCell = '.';

std::vector<Word> wordsOf(const nlohmann::json& texts) {
    std::vector<Word> words;
    for (const nlohmann::json& text : texts) words.push_back(fromUtf8(text.get<std::string>()));
    return words;
}

/// Every run of two or more letters in the drawing is an answer.
Crossword readDrawing(const std::vector<Word>& rows) {
    const auto letterAt = [&rows](Cell cell) {
        // The row is checked before its length is read, so rows may differ in length. Outside
        // cells count as empty, which ends a run at the edge.
        const bool isInside =
            cell.y >= 0 && cell.y < std::ssize(rows) && cell.x >= 0 && cell.x < std::ssize(rows[cell.y]);
        return isInside ? rows[cell.y][cell.x] : kNoCell;
    };
    Crossword crossword;
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            for (const bool isDown : {true, false}) {
                Entry entry{.start = {x, y}, .isDown = isDown};
                // A letter just before this cell means that the run was already read from its
                // start. In a row CAT, x = 0 reads the whole word across, and x = 1 sees the C and
                // is skipped.
                if (letterAt(entry.cell(-1)) != kNoCell) continue;
                while (letterAt(entry.cell(entry.length())) != kNoCell)
                    entry.word += letterAt(entry.cell(entry.length()));
                if (entry.length() > 1) crossword.push_back(entry);
            }
        }
    }
    return crossword;
}

}  // namespace

HandMadeLevels readHandMade(const std::string& path, const std::string& flag, const Lexicon& lexicon) {
    const nlohmann::json libraries = nlohmann::json::parse(openFile(path));
    HandMadeLevels levels;
    for (const nlohmann::json& row : libraries.at(flag)) {
        auto& [puzzle, themeID] = levels[row.at("ID").get<int>()];
        puzzle.letters = fromUtf8(row.at("Letters").get<std::string>());
        puzzle.crossword = readDrawing(wordsOf(row.at("grid")));
        puzzle.extraWords = row.contains("ExtraWords")
                                ? wordsOf(row["ExtraWords"])
                                : extraWordsOf(puzzle.letters, puzzle.crossword, lexicon);
        if (row.contains("ThemeID")) themeID = row["ThemeID"].get<int>();
    }
    return levels;
}

}  // namespace level_maker
