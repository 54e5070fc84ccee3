/*
 * Checks how level tables are read from disk, and what is reported when one is malformed or
 * absent. The tests write JSON into the download folder of a TablesOnDisk, ask its tables for a
 * name, then look at the result and at the lines the device's diagnostics recorded. A file has to
 * be written before its table is first asked for, since a table once read is kept.
 */
#include <gmock/gmock.h>

#include "TablesOnDisk.h"

namespace glyphora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Cells are counted by letter, not by byte: the word is five bytes long in UTF-8 but has three
// cells.
const std::string kGoodRow = R"({"ID":7,"position":{"ÉTÉ":[[0,0],[1,0],[2,0]]}})";

TEST(LevelTables, AMalformedTableNamesItsFileAndRow) {
    // The hundred thousand brackets are never closed, yet the depth is the expected complaint, so
    // nesting has to be caught before the parser reaches the end of the text.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"position":{"AT":[[0,0],[1,0]]}})", R"(has no "ID")"},
        {R"({"ID":"8","position":{"AT":[[0,0],[1,0]]}})", R"("ID" is not a number)"},
        {R"({"ID":8.5,"position":{"AT":[[0,0],[1,0]]}})", R"("ID" is not a whole number)"},
        {R"({"ID":1e10,"position":{"AT":[[0,0],[1,0]]}})", R"("ID" is too large)"},
        {R"({"ID":8,"position":{}})", R"("position" is empty)"},
        {R"({"ID":8,"position":{"AT":[[0,0]]}})", R"("AT" does not have one cell for each letter)"},
        {R"({"ID":8,"position":{"AT":[[0,0],[1]]}})", R"("AT" does not hold two numbers)"},
        {R"({"ID":8,"position":{"AT":[[-1,0],[0,0]]}})", R"("AT" lies outside the grid)"},
        {R"({"ID":8,"position":)" + std::string(100000, '['), R"("position" is nested too deeply)"},
        {R"({"ID":8,"posi)", "[json.exception.parse_error"},
        {"8", "a table must be a list of records"},
    };
    TablesOnDisk disk;
    // The number names a new table for each case and is also the count of lines expected so far,
    // because a faulty table adds exactly one.
    for (int number = 0; const auto& [row, fault] : cases) {
        const std::string name = "Table" + std::to_string(++number);
        // The good row comes first, so a message that says row 2 proves that rows are counted from
        // one and that the first was accepted.
        const std::string path = disk.downloads.write(name + ".json", "[" + kGoodRow + ",\n" + row + "]");
        EXPECT_EQ(disk.tables.crossSections(name), nullptr);
        ASSERT_EQ(std::ssize(disk.device.diagnostics().lines()), number);
        EXPECT_THAT(disk.device.diagnostics().lines().back(), HasSubstr(path + ": row 2: " + fault));
    }
}

TEST(LevelTables, AMissingTableIsNamed) {
    TablesOnDisk disk;
    EXPECT_EQ(disk.tables.sections("TableNormalModeSectionIT"), nullptr);
    EXPECT_THAT(disk.device.diagnostics().missing(), ElementsAre("file TableNormalModeSectionIT.json"));
}

TEST(LevelTables, ADownloadedTableWinsUnlessItIsBroken) {
    TablesOnDisk disk;
    disk.downloads.write("TableCrossSection3FR.json", "[" + kGoodRow + "]");
    // The list is left open after its comma, which makes the whole file invalid although its first
    // row is good.
    disk.downloads.write("TableCrossSection4EN.json", "[" + kGoodRow + ",");

    EXPECT_EQ(disk.tables.crossSections("TableCrossSection3FR")->find(7)->position.at(0).word, "ÉTÉ");
    const CrossSectionTable* packaged = disk.tables.crossSections("TableCrossSection4EN");
    // Row 7 stands in the broken download alone and must not leak into the packaged table that
    // takes its place.
    EXPECT_EQ(packaged->find(7), nullptr);
    EXPECT_NE(packaged->find(120307), nullptr);
    // Levels in play point into the table, so asking again must not read it again.
    EXPECT_EQ(disk.tables.crossSections("TableCrossSection4EN"), packaged);
    EXPECT_EQ(disk.device.diagnostics().lines().size(), 1u);
}

}  // namespace
}  // namespace glyphora
