/*
 * Checks the small helpers for letters, text, sorting, dates and random numbers, mostly at their
 * edges. Only the random numbers need the running device of CoreTest.
 */
#include <set>

#include "core/CoreTest.h"
#include "core/Date.h"
#include "core/Helpers.h"
#include "core/Text.h"

namespace glyphora {
namespace {

using testing::ElementsAre;

TEST(Letters, AreWholeCharacters) {
    EXPECT_THAT(lettersOf("CHÉ€😀"), ElementsAre("C", "H", "É", "€", "😀"));
    EXPECT_EQ(getLettersNumFromStr(""), 0);
    // Positions count from 1, so 0 and 6 both fall outside these five letters.
    EXPECT_EQ(getLetterFromStrByIndex("CHÉRI", 3), "É");
    EXPECT_FALSE(getLetterFromStrByIndex("CHÉRI", 0));
    EXPECT_FALSE(getLetterFromStrByIndex("CHÉRI", 6));
    // A stray continuation byte and a character cut off after two of its three bytes each come
    // back as one piece.
    EXPECT_THAT(lettersOf("\xA9Z\xE2\x82"), ElementsAre("\xA9", "Z", "\xE2\x82"))
        << "broken text stays in bounds";
}

TEST(Text, FillsTemplatesAndWritesDurations) {
    // Inserted text is not filled in again, and a name without a value stays as written.
    EXPECT_EQ(mstr("<<h>>:<<x>>:<<m>>", {{"h", "<<m>>"}, {"m", "2"}}), "<<m>>:<<x>>:2");
    EXPECT_EQ(transformTimeTo3NumStr(59.9), "00:00:59");
    EXPECT_EQ(transformTimeTo3NumStr(3661), "01:01:01");
    EXPECT_EQ(transformTimeTo3NumStr(360000), "100:00:00");
}

TEST(SelectionSort, PicksTheLastOfEqualItemsFirst) {
    using Item = std::pair<int, char>;
    std::vector<Item> items{{1, 'a'}, {1, 'b'}, {1, 'c'}, {3, 'd'}, {2, 'e'}};
    selectSortByKeyName(items, &Item::first);
    // The first pick swaps c with a, giving c, b, a; the second swaps a with b, giving c, a, b.
    EXPECT_THAT(items, ElementsAre(Item{1, 'c'}, Item{1, 'a'}, Item{1, 'b'}, Item{2, 'e'}, Item{3, 'd'}));
}

TEST(Dates, FollowTheCalendar) {
    const Date leapDay = Date::fromNumber(20240229);
    EXPECT_EQ(leapDay.weekday(), 4);
    EXPECT_EQ(leapDay.daysInMonth(), 29);
    EXPECT_EQ(leapDay.plusDays(1).number(), 20240301);
    EXPECT_EQ(leapDay.firstOfMonth(-2).number(), 20231201);
    // 31 days of January and 29 of February.
    EXPECT_EQ(leapDay.daysSince({2023, 12, 31}), 60);
    EXPECT_EQ(Date::at(INT64_MAX).year, 9999);
}

using Chance = CoreTest;

TEST_F(Chance, IncludesBothEnds) {
    std::set<int> drawn;
    // With four possible values, 100 draws practically never miss one.
    for (int draw = 0; draw < 100; ++draw) drawn.insert(getRandomNumBetween(-1, 2));
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1, 2));
    // A reversed range gives 0.
    EXPECT_EQ(getRandomNumBetween(5, 3), 0);
}

}  // namespace
}  // namespace glyphora
