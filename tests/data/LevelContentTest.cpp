/*
 * Checks the level tables on disk: whole modes against the audit and their expected numbering, and
 * a few levels against known contents. A `Mode` turns a level's ID into table names, the fixture
 * looks up the rows and pairs each section with its crossword, and the audit judges the resulting
 * list in play order. The last case breaks a good level in one way at a time, to show that the
 * audit reports it.
 */
#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <span>

#include "LevelAudit.h"
#include "TablesOnDisk.h"
#include "data/TableReader.h"

namespace glyphora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

struct Mode {
    std::string flag;
    bool isChallenge;
    int chapters;
    int levels;

    std::string table(const std::string& kind) const {
        return (isChallenge ? "TableChallengeMode" : "TableNormalMode") + kind + flag;
    }
    std::string crosswordTable(int id) const {
        if (isChallenge) return "TableChallengeCrossSection" + flag;
        // Each comparison adds one when the ID is past the last row of a table: 107003 is in the
        // first, 107004 in the second and 120307 in the fourth.
        return "TableCrossSection" + std::to_string(1 + (id > 107003) + (id > 113612) + (id > 120306)) + flag;
    }
    // Normal chapters 1 to 3 have 5 levels, 4 and 5 have 10 and later ones 15, so 39 chapters make
    // 15 + 20 + 510 = 545.
    int levelsIn(int chapter) const { return isChallenge ? 200 : chapter < 4 ? 5 : chapter < 6 ? 10 : 15; }
    bool isHandMade(int id) const {
        return id <= (isChallenge ? 201005 : 100105) || (flag == "EN" && (id == 107004 || id == 120309));
    }
};

const Mode kEnglish{"EN", false, 204, 3020};
const Mode kFrench{"FR", false, 136, 2000};
const Mode kGerman{"GE", false, 39, 545};
const Mode kEnglishChallenge{"EN", true, 5, 1000};
const Mode kFrenchChallenge{"FR", true, 5, 1000};

// GoogleTest finds this through the type's namespace, and its text names the parameterised tests,
// so it must be unique and hold only letters, digits and underscores, as in EN_challenge.
void PrintTo(const Mode& mode, std::ostream* out) {
    *out << mode.flag << (mode.isChallenge ? "_challenge" : "_normal");
}

template <class Table>
const auto& rowOf(const Table* table, int id) {
    if (!table || !table->find(id)) throw std::runtime_error("no row " + std::to_string(id));
    return *table->find(id);
}

class LevelContent : public testing::Test {
protected:
    const SectionInfo& section(const Mode& mode, int id) {
        return rowOf(disk.tables.sections(mode.table("Section")), id);
    }
    const CrossSectionInfo& crossword(const Mode& mode, int id) {
        return rowOf(disk.tables.crossSections(mode.crosswordTable(id)), id);
    }

    /// The levels that the first chapters list, in play order.
    std::vector<AuditedLevel> levelsOf(const Mode& mode, int chapters) {
        std::vector<AuditedLevel> levels;
        for (int chapter = 1; chapter <= chapters; ++chapter) {
            // The order comes from the chapter's list, because the rule on repeated answers
            // measures distances along it.
            for (const int id : rowOf(disk.tables.chapters(mode.table("Chapter")), chapter).SectionIDs) {
                levels.push_back({section(mode, id), crossword(mode, id), mode.isHandMade(id)});
            }
        }
        return levels;
    }

    /// Each answer with its first and last cell: "HOW 2_0 2_2".
    std::vector<std::string> entries(const Mode& mode, int id) {
        std::vector<std::string> entries;
        for (const auto& [word, cells] : crossword(mode, id).position) {
            entries.push_back(word + " " + cells.front().key() + " " + cells.back().key());
        }
        return entries;
    }

    std::string shape(const Mode& mode, int id) {
        std::set<CellPosition> cells;
        CellPosition corner;
        for (const WordPosition& entry : crossword(mode, id).position) {
            cells.insert(entry.cells.begin(), entry.cells.end());
            // Words run right or down, so the last cell alone holds a word's largest x and y.
            corner = {std::max(corner.x, entry.cells.back().x), std::max(corner.y, entry.cells.back().y)};
        }
        return std::to_string(entries(mode, id).size()) + " words, " + std::to_string(cells.size()) +
               " cells, to " + corner.key();
    }

    /// The first five levels, each as its wheel and its theme: "HOW1".
    std::string opening(const Mode& mode) {
        std::string text;
        for (int index = 1; index <= 5; ++index) {
            const SectionInfo& row = section(mode, (mode.isChallenge ? 201000 : 100100) + index);
            for (const std::string& letter : row.Letters) text += letter;
            text += std::to_string(row.ThemeID) + (index < 5 ? " " : "");
        }
        return text;
    }

    TablesOnDisk disk;
};

class EveryMode : public LevelContent, public testing::WithParamInterface<Mode> {};

TEST_P(EveryMode, KeepsEveryRuleInEveryLevel) {
    const Mode& mode = GetParam();
    // The German tables are checked against the French words; that mode opens with the French
    // levels too.
    const Dictionary dictionary(mode.flag == "EN" ? "english" : "french");
    EXPECT_THAT(auditLevels(levelsOf(mode, mode.chapters), dictionary), IsEmpty());
}

TEST_P(EveryMode, IsNumberedAndRewardedInPlayOrder) {
    const Mode& mode = GetParam();
    const auto names =
        readTable(mode.table("Chapter"), [](const TableValue& row) { return row["Name"].asText(); });
    ASSERT_EQ(std::ssize(names.value()), mode.chapters);
    for (int chapter = 0; const std::string& name : *names)
        EXPECT_EQ(name, "Chapter " + std::to_string(++chapter));

    const std::vector<AuditedLevel> levels = levelsOf(mode, mode.chapters);
    ASSERT_EQ(std::ssize(levels), mode.levels);
    std::map<std::string, int> crosswordRows;
    int number = 0;
    int ratings = 0;
    for (int chapter = 1; chapter <= mode.chapters; ++chapter) {
        for (int index = 1; index <= mode.levelsIn(chapter); ++index) {
            const SectionInfo& row = levels.at(number++).section;
            SCOPED_TRACE(row.ID);
            ASSERT_EQ(std::pair(row.ChapterID, row.SectionIndex), std::pair(chapter, index));
            // Challenge names start again at 1 in each chapter, while normal ones run through the
            // whole mode.
            ASSERT_EQ(row.Name, mode.isChallenge ? index : number);
            ++crosswordRows[mode.crosswordTable(row.ID)];
            ratings += row.needAppEvaluate;
            ASSERT_FALSE(row.needAppEvaluate && number < 20);

            // A level without a reward is read as one with default values, so that its coins and
            // trigger can be compared without asking first.
            const FirstRewardInfo reward = row.FirstReward.value_or(FirstRewardInfo());
            ASSERT_EQ(reward.coin, mode.isChallenge ? 50 : 0);
            // Challenge levels all pay, and the German first chapter has rewards at places of its
            // own, such as level 2, so the pattern below does not apply to them.
            if (mode.isChallenge || (mode.flag == "GE" && chapter == 1)) continue;
            // Chapter 4 holds levels 16 to 25: 20 and 25 have a reward and only 25, its last, has
            // the trigger. Chapter sizes are multiples of five, so a last level has a reward to
            // carry it.
            ASSERT_EQ(row.FirstReward.has_value(), number % 5 == 0);
            ASSERT_EQ(reward.trigger, index == mode.levelsIn(chapter));
        }
    }
    EXPECT_EQ(ratings, mode.isChallenge ? 0 : 5);
    // No table holds a row that no chapter lists.
    EXPECT_EQ(disk.tables.sections(mode.table("Section"))->size(), mode.levels);
    // The lookups have already found a row for each listed level, so equal counts rule out extra
    // rows.
    for (const auto& [name, rows] : crosswordRows)
        EXPECT_EQ(disk.tables.crossSections(name)->size(), rows) << name;
}

INSTANTIATE_TEST_SUITE_P(LevelContent, EveryMode,
                         testing::Values(kEnglish, kFrench, kGerman, kEnglishChallenge, kFrenchChallenge),
                         testing::PrintToStringParamName());

TEST_F(LevelContent, OpensWithTheHandMadeLevels) {
    EXPECT_EQ(opening(kEnglish), "HOW1 OPT2 AMR3 NOW4 AET1");
    EXPECT_EQ(opening(kFrench), "MNO1 ACS2 AIM3 IRT4 ESU1");
    EXPECT_EQ(opening(kGerman), opening(kFrench));
    EXPECT_EQ(opening(kEnglishChallenge), "BDE1 PCU1 BSU1 TFI1 SNO1");
    EXPECT_EQ(opening(kFrenchChallenge), "SDFNO1 AUEVO2 TEEUN3 ACTEX4 DEUXI1");

    // Keys are column and row: HOW runs down column 2 and WHO along row 1, crossing at the O in
    // 2_1.
    EXPECT_THAT(entries(kEnglish, 100101), ElementsAre("HOW 2_0 2_2", "WHO 0_1 2_1"));
    EXPECT_THAT(entries(kEnglish, 100104), IsSupersetOf({"ON 0_0 1_0", "OWN 0_0 0_2"}));
    EXPECT_THAT(entries(kFrench, 100101), ElementsAre("MON 0_1 2_1", "NOM 1_0 1_2"));
    EXPECT_THAT(entries(kEnglishChallenge, 201001), ElementsAre("BE 1_0 1_1", "BED 0_1 2_1"));
    EXPECT_EQ(entries(kGerman, 100204), entries(kFrench, 100204));
    EXPECT_EQ(shape(kEnglish, 100102), "4 words, 8 cells, to 2_3");
    // Wider and taller than the 12 by 11 cells allowed to other levels, which its hand-made status
    // excuses.
    EXPECT_EQ(shape(kEnglish, 107004), "16 words, 52 cells, to 17_12");
    EXPECT_THAT(shape(kEnglish, 100105), HasSubstr("4 words, 8 cells"));
    EXPECT_THAT(shape(kEnglish, 120309), HasSubstr("20 words"));
    EXPECT_THAT(shape(kFrenchChallenge, 201001), HasSubstr("7 words"));

    EXPECT_EQ(section(kEnglish, 100105).TigerRandomRange, (CoinRange{100, 120}));
    for (const int id : {100102, 100105}) {
        EXPECT_FALSE(section(kGerman, id).FirstReward.value().trigger);
        EXPECT_EQ(section(kGerman, id).TigerRandomRange, (CoinRange{40, 60}));
    }
}

TEST_F(LevelContent, TheLevelsThatIntroduceTheJarHaveExtraWords) {
    EXPECT_THAT(section(kEnglish, 100105).ExtraWords, ElementsAre("ETA", "TAE"));
    EXPECT_FALSE(section(kFrench, 100305).ExtraWords.empty());
    EXPECT_FALSE(section(kGerman, 100104).ExtraWords.empty());
}

TEST_F(LevelContent, TheAuditNoticesABrokenRow) {
    // It stands in for the sixth level, which follows one with EAT in its grid.
    AuditedLevel sound{section(kEnglish, 100201),
                       {100201,
                        {{"PASS", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
                         {"SAP", {{2, 0}, {2, 1}, {2, 2}}},
                         {"SPA", {{1, 2}, {2, 2}, {3, 2}}}}}};
    // The letters spell PASS but not in this order, as the wheel would otherwise give that answer
    // away.
    sound.section.Letters = {"S", "P", "S", "A"};
    sound.section.LettersInitialLocation = "LettersInitialLocationFor4_001.xml";
    sound.section.ExtraWords = {"ASP", "ASPS", "PAS", "SAPS", "SPAS"};

    using Level = AuditedLevel&;
    const auto move = [](Level level, std::size_t first, int x, int y) {
        // Moves the words from `first` on. One step left puts the S of SAP on the A of PASS; one
        // step down makes column 2 read SSAP; nine steps right take SPA to column 12, one too far.
        for (WordPosition& entry : std::span(level.crossword.position).subspan(first)) {
            for (CellPosition& cell : entry.cells) cell = {cell.x + x, cell.y + y};
        }
    };
    // Pairs a piece of the expected fault with a change that causes it. Entries 0, 1 and 2 of the
    // crossword are PASS, SAP and SPA.
    const std::pair<std::string, std::function<void(Level)>> breakages[] = {
        {"disagrees with its chapter", [](Level level) { ++level.section.SectionIndex; }},
        {"another number of letters", [](Level level) { level.section.Letters.push_back("Z"); }},
        {"no picture of Ö", [](Level level) { level.section.Letters[0] = "Ö"; }},
        {"its range disagree", [](Level level) { level.section.FirstReward.emplace(); }},
        {"SPA is not in one line", [](Level level) { ++level.crossword.position[2].cells[2].x; }},
        {"two letters share a cell", [&](Level level) { move(level, 1, -1, 0); }},
        {"not exactly the answers", [&](Level level) { move(level, 1, 0, 1); }},
        {"not connected", [&](Level level) { move(level, 2, 0, 2); }},
        {"does not start at 0", [&](Level level) { move(level, 0, 0, 1); }},
        {"too large", [&](Level level) { move(level, 2, 9, 0); }},
        {"listed twice", [](Level level) { level.section.ExtraWords.push_back("SPA"); }},
        {"does not spell PAP", [](Level level) { level.section.ExtraWords.push_back("PAP"); }},
        {"ASS is blocked", [](Level level) { level.section.ExtraWords.push_back("ASS"); }},
        {"SPAS is refused", [](Level level) { level.section.ExtraWords.pop_back(); }},
        {"gives an answer away",
         [](Level level) {
             level.section.Letters = {"P", "A", "S", "S"};
         }},
        {"SAP stands beside its plural", [](Level level) { level.crossword.position[0].word = "SAPS"; }},
        {"off the curve", [](Level level) { level.crossword.position.pop_back(); }},
        {"EAT came just before", [](Level level) { level.crossword.position[1].word = "EAT"; }},
        {"the letters came before",
         [](Level level) {
             // The same letters as the wheel AET of the fifth level, in another order.
             level.section.Letters = {"T", "A", "E"};
         }},
    };

    const Dictionary dictionary("english");
    // The first chapter goes ahead of the row, since the rules on repeats need earlier levels to
    // compare with.
    std::vector<AuditedLevel> levels = levelsOf(kEnglish, 1);
    levels.push_back(sound);
    // Unless the unbroken row passes, a fault found below would prove nothing about the change.
    ASSERT_THAT(auditLevels(levels, dictionary), IsEmpty());
    for (const auto& [fault, breakRow] : breakages) {
        // The assignment restores the whole row first and yields the reference to break, so
        // changes do not add up.
        breakRow(levels.back() = sound);
        // One change may break several rules: the added Z calls for another layout, leaves no
        // answer that uses every letter and takes the level off the curve.
        EXPECT_THAT(auditLevels(levels, dictionary), Contains(HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace glyphora
