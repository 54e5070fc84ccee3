/*
 * Writes finished levels as JSON tables, with one file for each table and one line for each row.
 * The row functions turn a level or chapter into JSON text, and write joins the rows into an array
 * and reports failure. Both modes share the row functions, but normal mode spreads its crosswords
 * over several tables by section ID. The ordered JSON type keeps keys as they were inserted, so
 * the order of statements here is the order in the files.
 */
#include "level_maker/TableWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

namespace level_maker {
namespace {

using Json = nlohmann::ordered_json;

/// The last section of each crossword table of normal mode but the fourth.
constexpr int kCrosswordTableEnds[] = {107003, 113612, 120306};

// Counts the ends that the ID has gone past, so an end still belongs to its own table: 107003
// gives 1, 107004 gives 2, and anything above 120306 gives 4.
int crosswordTableOf(int sectionID) {
    const auto isPassed = [sectionID](int end) { return sectionID > end; };
    return 1 + static_cast<int>(
                   std::count_if(std::begin(kCrosswordTableEnds), std::end(kCrosswordTableEnds), isPassed));
}

std::vector<std::string> chapterRows(const Levels& levels) {
    std::map<int, std::vector<int>> chapters;
    // The map sorts chapters by number, while the IDs within one keep the order of the levels.
    for (const Level& level : levels) chapters[level.chapter].push_back(level.id);
    std::vector<std::string> rows;
    for (const auto& [chapter, ids] : chapters) {
        rows.push_back(
            Json{{"ID", chapter}, {"Name", fmt::format("Chapter {}", chapter)}, {"SectionIDs", ids}}.dump());
    }
    return rows;
}

std::string sectionRow(const Level& level) {
    const Puzzle& puzzle = level.puzzle;
    Json row = {
        {"ChapterID", level.chapter},
        {"ID", level.id},
        {"LettersInitialLocation", fmt::format("LettersInitialLocationFor{}_001.xml", puzzle.letters.size())},
        {"Name", level.number},
        {"SectionIndex", level.index},
        {"ThemeID", level.themeID},
        {"VersionID", level.versionID},
        {"needAppEvaluate", level.asksForRating ? 1 : 0},
        {"needEvaluate", 0},
        {"FirstReward", Json::object()}};
    // A level without a reward keeps the empty FirstReward object and has no TigerRandomRange. A
    // package with a roll of 100 to 120 writes coin 0, trigger 1 and the range [100,120].
    if (const std::optional<Reward>& reward = level.reward) {
        row["FirstReward"]["coin"] = reward->coins;
        if (reward->isPackage) row["FirstReward"]["trigger"] = 1;
        if (reward->roll) row["TigerRandomRange"] = *reward->roll;
    }
    // The letter is passed with a length of 1 because a lone char has no terminator. Letters
    // starts as null and becomes an array at the first push.
    for (const char letter : puzzle.letters) row["Letters"].push_back(toUtf8({&letter, 1}));
    // Set explicitly, so that a level without extra words still writes an empty array.
    row["ExtraWords"] = Json::array();
    for (const Word& word : puzzle.extraWords) row["ExtraWords"].push_back(toUtf8(word));
    return row.dump();
}

std::string crosswordRow(const Level& level) {
    // A copy, so that sorting leaves the level's own crossword as it was.
    Crossword entries = level.puzzle.crossword;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.word < b.word; });
    Json row = {{"ID", level.id}};
    for (const Entry& entry : entries) {
        // Holds one [x,y] pair per letter, in reading order: a word of three going down from
        // column 2, row 0 gives [2,0], [2,1], [2,2].
        Json& cells = row["position"][toUtf8(entry.word)];
        for (int index = 0; index < entry.length(); ++index)
            cells.push_back({entry.cell(index).x, entry.cell(index).y});
    }
    return row.dump();
}

std::vector<std::string> rowsOf(const Levels& levels, std::string (*rowOf)(const Level&)) {
    // Sized beforehand, since transform overwrites elements and does not add them.
    std::vector<std::string> rows(levels.size());
    std::transform(levels.begin(), levels.end(), rows.begin(), rowOf);
    return rows;
}

}  // namespace

void TableWriter::writeNormal(const std::string& flag, const Levels& levels) const {
    write("TableNormalModeChapter" + flag, chapterRows(levels));
    write("TableNormalModeSection" + flag, rowsOf(levels, sectionRow));
    // Only tables that receive a row get an entry, so a short run of levels writes fewer files.
    std::map<int, std::vector<std::string>> crosswordTables;
    for (const Level& level : levels)
        crosswordTables[crosswordTableOf(level.id)].push_back(crosswordRow(level));
    for (const auto& [number, rows] : crosswordTables)
        write(fmt::format("TableCrossSection{}{}", number, flag), rows);
}

void TableWriter::writeChallenge(const std::string& flag, const Levels& levels) const {
    write("TableChallengeModeChapter" + flag, chapterRows(levels));
    write("TableChallengeModeSection" + flag, rowsOf(levels, sectionRow));
    write("TableChallengeCrossSection" + flag, rowsOf(levels, crosswordRow));
}

void TableWriter::writeReserved() const {
    write("TableChallengeModeChapter", {});
    write("TableChallengeModeSection", {});
    write("TableTest", {R"({"ID":1})"});
}

void TableWriter::write(const std::string& name, const std::vector<std::string>& rows) const {
    // The folder must exist already: opening a file stream does not create it.
    const std::string path = fmt::format("{}/{}.json", _strFolder, name);
    std::ofstream file(path, std::ios::binary);
    // Rows a and b give "[", "a,", "b" and "]" on lines of their own. Without rows, the same
    // pattern would leave a blank line between the brackets.
    file << (rows.empty() ? "[]\n" : fmt::format("[\n{}\n]\n", fmt::join(rows, ",\n")));
    // Flushing brings out errors that buffering would hide until the file closes. A file that
    // failed to open is caught here too, as its stream stays in a failed state.
    if (!file.flush()) throw std::runtime_error(path + " cannot be written");
}

}  // namespace level_maker
