/*
 * Plays the daily bonus through its dialog, from the first claim after a cleared level to the last
 * day of the calendar. The tests read the balance together with the stored date and claim count,
 * because a payment has to move all of them. Restarts and a shifted clock then show whether the
 * dialog is offered again.
 */
#include "core/Date.h"
#include "support/Game.h"

namespace glyphora {
namespace {

using support::Game;
using namespace testing;

constexpr int kCoins = 500;
constexpr const char* kBonus = "DailyBonusDialog";

/// On the title screen, the day after that many claims.
Game afterClaims(int claims) {
    return Game::atTitle(
        100401, {.coins = kCoins,
                 .stored = {{"dailyBonusDate", "20260309"}, {"newDailyBonusNum", std::to_string(claims)}}});
}

TEST(DailyBonus, StartsWithTheClearOfItsLevel) {
    Game game = Game::atLevel(100203, {.coins = kCoins});
    game.spellAnswers().waitForDialog(kBonus).tapAt({10, 60});
    EXPECT_EQ(game.wait(2).coins(), kCoins + 50);
    EXPECT_EQ(game.stored("dailyBonusDate"), "20260310");
    EXPECT_EQ(game.stored("newDailyBonusNum"), "1");

    EXPECT_THAT(game.tapAt({10, 60}).tapAt({10, 60}).wait(1).dialogs(), ElementsAre("WinDialog"));
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(DailyBonus, ShowsTheWeekOfTheClaimAndPaysItsDayOnce) {
    struct Case {
        int claims;
        const char* firstDay;
        int coins;
        bool showsNext;
    };
    // A page shows seven days and starts at claims / 7 * 7 + 1: after 300 claims that is 42 * 7 +
    // 1 = 295. With 6 or 300 claims the day being paid is the seventh of its page.
    for (const Case& day : {Case{1, "1", 60, true}, Case{6, "1", 180, false}, Case{7, "8", 80, true},
                            Case{300, "295", 200, false}}) {
        SCOPED_TRACE(day.claims);
        Game game = afterClaims(day.claims);
        EXPECT_EQ(game.wait(4).coins(), kCoins + day.coins);
        EXPECT_EQ(game.node("DAY_01/num_Text").text, day.firstDay);
        // With 7 claims the first box on the page is the very day being claimed, so it has no
        // received mark yet.
        EXPECT_EQ(game.isVisible("DAY_01/bg_received"), day.claims % 7 != 0);
        EXPECT_EQ(game.isVisible("DailyBonusDialog/bg_next"), day.showsNext);
        game.takeSounds();
        // The second tap must find nothing to close, hence a single sound.
        EXPECT_THAT(game.tap("button_close").tap("button_close").takeSounds(),
                    ElementsAre("closewindow.mp3"));
        EXPECT_EQ(game.stored("newDailyBonusNum"), std::to_string(day.claims + 1));
        EXPECT_THAT(game.missing(), IsEmpty());

        EXPECT_FALSE(game.restart().toTitle().isOpen(kBonus));
        // Days left out do not end the series; only the 301st claim does.
        game.device().clock().set(support::kTestNoon + 3 * kSecondsPerDay);
        EXPECT_EQ(game.restart().toTitle().isOpen(kBonus), day.claims < 300) << "the last day ends it";
    }
}

TEST(DailyBonus, ClosedByBackBeforeItsBoxOpensIsOfferedAgain) {
    Game game = afterClaims(1);
    ASSERT_EQ(game.coins(), kCoins);
    // Back comes before any waiting, so nothing is paid and the claim stays due. After two seconds
    // the same key no longer costs the player the 60 coins.
    EXPECT_EQ(game.back().wait(3).coins(), kCoins);
    EXPECT_EQ(game.restart().toTitle().wait(2).back().wait(3).coins(), kCoins + 60);
}

}  // namespace
}  // namespace glyphora
