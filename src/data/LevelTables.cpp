/*
 * Reads chapter, level and crossword tables on demand and keeps them by name. A public method
 * passes its map and a row reader to `readOnce`, which runs the reader over the file through
 * `readTable` and stores the result as a table sorted by ID. A reader refuses a bad value by
 * throwing, and one such value costs the whole table, not just its row. The outcome is stored
 * either way, so a table that failed stays null and is not tried again.
 */
#include "data/LevelTables.h"

#include "data/RowReaders.h"
#include "data/TableReader.h"

namespace glyphora {
namespace {

/// Far beyond any real grid. The board makes room for every cell up to the largest coordinate.
constexpr int kLargestCoordinate = 99;

std::pair<int, int> readPair(const TableValue& value) {
    const std::vector<TableValue>& numbers = value.items();
    if (numbers.size() != 2) value.reject("does not hold two numbers");
    return {numbers[0].asInt(), numbers[1].asInt()};
}

// A chapter without levels is refused, so code that gets a chapter can count on at least one
// section ID.
ChapterInfo readChapter(const TableValue& row) {
    ChapterInfo chapter{.ID = row["ID"].asInt(), .SectionIDs = row["SectionIDs"].asInts()};
    if (chapter.SectionIDs.empty()) row["SectionIDs"].reject("is empty");
    return chapter;
}

// A missing column and an empty record both mean no reward. Once the record has any field, `coin`
// must be among them, while a missing `trigger` reads as false.
std::optional<FirstRewardInfo> readFirstReward(const TableValue* reward) {
    if (!reward || reward->fields().empty()) return std::nullopt;
    const TableValue* trigger = reward->find("trigger");
    return FirstRewardInfo{.coin = (*reward)["coin"].asInt(), .trigger = trigger && trigger->asFlag()};
}

std::optional<CoinRange> readTigerRange(const TableValue* range) {
    return range ? std::optional(readCoinRange(*range)) : std::nullopt;
}

SectionInfo readSection(const TableValue& row) {
    return {.ChapterID = row["ChapterID"].asInt(),
            .ID = row["ID"].asInt(),
            .LettersInitialLocation = row["LettersInitialLocation"].asText(),
            .Name = row["Name"].asInt(),
            .SectionIndex = row["SectionIndex"].asInt(),
            .ThemeID = row["ThemeID"].asInt(),
            .VersionID = row["VersionID"].asInt(),
            .needAppEvaluate = row["needAppEvaluate"].asFlag(),
            .FirstReward = readFirstReward(row.find("FirstReward")),
            .TigerRandomRange = readTigerRange(row.find("TigerRandomRange")),
            .Letters = row["Letters"].asTexts(),
            .ExtraWords = row["ExtraWords"].asTexts()};
}

// The field's name is the answer and its value lists the cells: "CAT": [[0,0],[1,0],[2,0]] puts C,
// A and T in the top row from the left.
WordPosition readWord(const TableValue& entry) {
    WordPosition word{.word = entry.name()};
    word.cells.reserve(entry.items().size());
    for (const TableValue& cell : entry.items()) {
        const auto [x, y] = readPair(cell);
        if (std::min(x, y) < 0 || std::max(x, y) > kLargestCoordinate) entry.reject("lies outside the grid");
        word.cells.push_back({x, y});
    }
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx, so counting the
    // others counts characters. "É" is the two bytes C3 89 and counts once, where `word.size()`
    // would ask for two cells.
    const auto startsLetter = [](char byte) { return (byte & 0xC0) != 0x80; };
    const auto letterCount = std::count_if(word.word.begin(), word.word.end(), startsLetter);
    if (letterCount != std::ssize(word.cells)) entry.reject("does not have one cell for each letter");
    return word;
}

CrossSectionInfo readCrossSection(const TableValue& row) {
    CrossSectionInfo crossword{.ID = row["ID"].asInt()};
    // `fields()` keeps the file's order, which gives `position` its fixed order.
    for (const TableValue& entry : row["position"].fields()) crossword.position.push_back(readWord(entry));
    if (crossword.position.empty()) row["position"].reject("is empty");
    return crossword;
}

// The returned pointer stays good while further tables are added, because a `std::map` does not
// move its entries. Erasing or reassigning an entry would break the pointers already handed out.
template <class Row>
const TableByID<Row>* readOnce(std::map<std::string, std::optional<TableByID<Row>>>& tables,
                               const std::string& name, Row (*readRow)(const TableValue&)) {
    // `try_emplace` puts an empty optional under a new name before anything is read. If the read
    // then fails, that empty entry is what later calls find, and they return null without touching
    // the file.
    const auto [entry, isNew] = tables.try_emplace(name);
    std::optional<TableByID<Row>>& table = entry->second;
    if (isNew) {
        if (auto rows = readTable(name, readRow)) table.emplace(std::move(*rows));
    }
    return table ? &*table : nullptr;
}

}  // namespace

const ChapterTable* LevelTables::chapters(const std::string& name) {
    return readOnce(_tChapterTables, name, readChapter);
}

const SectionTable* LevelTables::sections(const std::string& name) {
    return readOnce(_tSectionTables, name, readSection);
}

const CrossSectionTable* LevelTables::crossSections(const std::string& name) {
    return readOnce(_tCrossSectionTables, name, readCrossSection);
}

}  // namespace glyphora
