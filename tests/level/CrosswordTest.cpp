/*
 * Exercises a small crossword and the judging of words spelled against it. Finding a word shows
 * its cells and a hint shows a single one, so a word nobody spelled can still become complete
 * through its neighbours. The verdict table reads one fixed state, which makes the words found and
 * collected before it part of each expected result.
 */
#include "level/Crossword.h"

#include <gmock/gmock.h>

#include "level/Judging.h"

namespace glyphora {
namespace {

using testing::ElementsAre;

//     É T É
//     T
// R A R E
Crossword smallCrossword() {
    // The words have 3 + 3 + 4 letters but share the cells (2,0) and (2,2), which leaves 8 cells.
    return Crossword({{"ÉTÉ", {{2, 0}, {3, 0}, {4, 0}}},
                      {"ÉTR", {{2, 0}, {2, 1}, {2, 2}}},
                      {"RARE", {{0, 2}, {1, 2}, {2, 2}, {3, 2}}}});
}

TEST(Crossword, CompletesAWordOnlyWhenItsLastCellIsRevealed) {
    Crossword crossword = smallCrossword();
    EXPECT_EQ(crossword.cells().size(), 8u);
    EXPECT_EQ(crossword.cellAt({4, 0}).letter, "É");

    crossword.find("ÉTÉ");
    // ÉTÉ already shows this cell, so there is nothing to hint. The hint at (2,1) does succeed,
    // yet ÉTR stays incomplete while (2,2) is hidden.
    EXPECT_FALSE(crossword.hint({2, 0}));
    EXPECT_TRUE(crossword.hint({2, 1}));
    EXPECT_EQ(crossword.completedAt({2, 1}), std::nullopt);

    crossword.find("RARE");
    // RARE uncovers the last hidden cell of ÉTR. Only RARE is listed as found there, because ÉTR
    // was completed without being spelled.
    EXPECT_EQ(crossword.completedAt({2, 2}), "ÉTR");
    EXPECT_THAT(crossword.foundAt({2, 2}), ElementsAre("RARE"));
    EXPECT_EQ(crossword.cellAt({2, 1}).state, CellState::kHint);
    EXPECT_TRUE(crossword.isAllShown());
}

TEST(Crossword, WithoutALayoutIsNeverSolved) {
    EXPECT_FALSE(Crossword().isAllShown());
}

TEST(Crossword, ReadsTheCellKeysOfOlderSaves) {
    const Crossword crossword({{"ON", {{1, 10}, {2, 10}}}, {"NO", {{11, 0}, {12, 0}}}});
    EXPECT_EQ(crossword.cellOfKey("11_0"), (CellPosition{11, 0}));
    // Without a separator a key can be split in two ways. "110" fits both (1,10) and (11,0), and
    // the shorter column wins; "120" has no cell at (1,20), so (12,0) is taken.
    EXPECT_EQ(crossword.cellOfKey("110"), (CellPosition{1, 10}));
    EXPECT_EQ(crossword.cellOfKey("120"), (CellPosition{12, 0}));
    EXPECT_EQ(crossword.cellOfKey("1_20"), std::nullopt);
}

TEST(Judging, GivesEachWordItsVerdict) {
    Crossword crossword = smallCrossword();
    crossword.find("ÉTR");
    // The last position is one that a damaged save could hold.
    ExtraWords extras{.all = {"ÈRE", "RAT", "RARETÉ"}, .pending = {1, 2, 3, 9}};
    extras.collect("RAT");

    const std::pair<std::string, Verdict> cases[] = {
        {"É", Verdict::kSingleLetter},     {"ÉTR", Verdict::kFoundBefore}, {"ÉT", Verdict::kWrongLength},
        {"RARETÉ", Verdict::kWrongLength}, {"ÈRE", Verdict::kNewExtra},    {"RAT", Verdict::kCollectedBefore},
        {"ÉTÉ", Verdict::kNewAnswer},      {"RARE", Verdict::kNewAnswer},  {"TÉÉ", Verdict::kWrongWord},
    };
    for (const auto& [word, verdict] : cases) EXPECT_EQ(judgeWord(word, crossword, extras), verdict) << word;

    crossword.find("ÉTÉ");
    // With both three-letter answers found, only RARE is left, so even a known extra word of three
    // letters has the wrong length. A word found before is still reported as such, so that check
    // comes ahead of the length.
    EXPECT_EQ(judgeWord("ÈRE", crossword, extras), Verdict::kWrongLength);
    EXPECT_EQ(judgeWord("ÉTÉ", crossword, extras), Verdict::kFoundBefore);
}

}  // namespace
}  // namespace glyphora
