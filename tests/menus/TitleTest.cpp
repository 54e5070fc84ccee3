/*
 * Checks the title screen: which buttons it offers, the login on the way into a level, and the
 * welcome gift. The login tests run against a local server whose reply is prepared before the game
 * starts, and count requests, log lines and sounds to catch anything done twice. The gift tests
 * start with no coins and choose the two stored start times, so the coins afterwards are exactly
 * the gift.
 */
#include "core/Date.h"
#include "support/Game.h"
#include "support/LoopbackServer.h"
#include "support/Wire.h"

namespace glyphora {
namespace {

using support::Game;
using support::kTestNoon;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

TEST(Title, ShowsTheButtonsThatThePlayerHasReachedOnBothFigures) {
    const struct {
        // The career button is there from level 100401 on. The challenge button appears at 100402
        // in French, but stays hidden in German at the same level.
        int level;
        Language language;
        bool career, challenge;
    } cases[] = {{100101, Language::EN, false, false},
                 {100401, Language::EN, true, false},
                 {100402, Language::FR, true, true},
                 {100402, Language::GE, true, false}};
    for (const auto& each : cases) {
        // The stored flag selects one of two figures, and the start button has to work with either
        // of them.
        for (const bool second : {false, true}) {
            SCOPED_TRACE(testing::Message() << each.level << flagOf(each.language) << second);
            Game game = Game::atTitle(
                each.level,
                {.language = each.language, .stored = {{"mainLayerShowPrince", second ? "true" : "false"}}});
            EXPECT_EQ(game.isVisible("MainLayer/xiaoren"), !second);
            EXPECT_EQ(game.isVisible("MainLayer/xiaoren_1"), second);
            EXPECT_EQ(game.isVisible("MainLayer/Button_shengya"), each.career);
            EXPECT_EQ(game.isVisible("MainLayer/Button_day"), each.challenge);
            game.wait(1).tap("MainLayer/Button_start").waitForSession();
            EXPECT_EQ(game.session(), kType::kSession::kGaming);
            EXPECT_THAT(game.missing(), IsEmpty());
        }
    }
}

TEST(Title, TheChallengesRedPointGoesForTheDayOnWhichItWasStarted) {
    // The stored date matches the day of the test clock, so the red point is hidden. One day later
    // the same date is out of date and the point returns.
    Game game = Game::atTitle(100402, {.stored = {{"_tChallengeLastDate", "20260310"}}});
    EXPECT_FALSE(game.isVisible("MainLayer/hongdian"));
    game.device().clock().set(kTestNoon + kDay);
    game.restart().toTitle().closeDialogs().wait(1);
    EXPECT_TRUE(game.isVisible("MainLayer/hongdian"));
    game.tap("MainLayer/Button_day").waitForSession();
    EXPECT_EQ(game.session(), kType::kSession::kCalendar);
}

class Login : public testing::Test {
protected:
    Game gameAnswered(kType::kNetAct act) {
        using wire::number;
        // The reply holds the code 200, the server's time and a nested message with the act and
        // the player id 77. It must be in place before the game is created with this address in
        // its settings.
        server.answer("/account", {.body = number(1, 200) + number(2, kTestNoon) +
                                           wire::text(3, number(1, static_cast<int>(act)) + number(2, 77))});
        Game game = Game::atTitle(100102, {.settings = {{"netUrl", server.url("/account")}}});
        // Whatever was recorded on the way to the title is dropped here, so the tests count only
        // what follows the tap.
        game.wait(1).forgetEvents();
        return game;
    }

    support::LoopbackServer server;
};

TEST_F(Login, RegistersANewPlayerOnTheWayIntoTheLevel) {
    Game game = gameAnswered(kType::kNetAct::getUid);
    // The second tap comes while the first is still being handled, and must lead neither to
    // another request nor to another "Reg" line.
    game.tap("MainLayer/Button_start").tap("MainLayer/Button_start").waitForSession().wait(1);
    EXPECT_EQ(game.level()->id, 100102);
    EXPECT_EQ(server.requests("/account").size(), 1u);
    EXPECT_EQ(game.stored("uid"), "77");
    EXPECT_THAT(game.takeLog(), Contains(StartsWith("Reg,")).Times(1));
}

TEST_F(Login, AReplyWithServerDataDoesNotStartTheLevelAgain) {
    Game game = gameAnswered(kType::kNetAct::getServerData);
    game.tap("MainLayer/Button_start").waitForSession().wait(3);
    EXPECT_EQ(game.stored("uid"), "77");
    // The extra seconds leave time for a late second start, which would play the sound again.
    EXPECT_THAT(game.takeSounds(), Contains("levelstart.mp3").Times(1));
}

TEST_F(Login, IsLeftOutWithoutANetwork) {
    Game game = gameAnswered(kType::kNetAct::getUid);
    // The network goes away only after the title is reached. The level still starts, but without a
    // login there is no request and no "StartSection" line.
    game.script().network = cst::kNetWorkType::noNet;
    game.tap("MainLayer/Button_start").waitForSession().wait(1);
    EXPECT_EQ(game.level()->id, 100102);
    EXPECT_THAT(server.requests("/account"), IsEmpty());
    EXPECT_THAT(game.takeLog(), Not(Contains(StartsWith("StartSection,"))));
}

// Both times are given in seconds before now; a negative value for the time away puts the last
// start in the future, as after a clock set back.
support::Player returning(std::int64_t now, int sinceFirstStart, int away) {
    return {.coins = 0,
            .stored = {{"firstStartUpTime", std::to_string(now - sinceFirstStart)},
                       {"startTime", std::to_string(now - away)}},
            .time = now};
}

TEST(WelcomeGift, FollowsTheDaysSinceTheFirstAndTheLastStart) {
    const struct {
        const char* who;
        // On the first day the gift waits for the evening: at 20:00 a player who began at 17:00
        // gets 168 coins, while one who began at 21:00 has none at 23:00. It also comes the next
        // morning and up to the end of the third day. After that, only an absence of two full days
        // brings a gift, of 188.
        int hour, sinceFirstStart, away, coins;
    } cases[] = {
        {"first day, before the evening", 19, 3 * kHour, kHour, 0},
        {"first day, evening has come", 20, 3 * kHour, kHour, 168},
        {"first day, began in the evening", 23, 2 * kHour, kHour, 0},
        {"first day, next morning", 8, 12 * kHour, kHour, 168},
        {"second day", 12, 2 * kDay, kHour, 168},
        {"end of the third day", 12, 3 * kDay - kMinute, kHour, 168},
        {"fourth day", 12, 3 * kDay + 1, kHour, 0},
        {"not quite two days away", 12, 30 * kDay, 2 * kDay - kMinute, 0},
        {"two days away", 12, 30 * kDay, 2 * kDay, 188},
        {"ten days away", 12, 30 * kDay, 10 * kDay, 188},
        {"clock set back", 12, 2 * kDay, -kHour, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.who);
        // Test noon is shifted by the difference in hours, so with a noon of 12 the hour 20 lies
        // eight hours later.
        const std::int64_t now = kTestNoon + (each.hour - hourAt(kTestNoon)) * kHour;
        Game game = Game::atTitle(100102, returning(now, each.sinceFirstStart, each.away));
        EXPECT_EQ(game.coins(), each.coins);
        EXPECT_EQ(game.isOpen("WelcomeLayer"), each.coins > 0);
    }
}

TEST(WelcomeGift, ComesOnceADayAndClosesOnATapOnceTheBoxIsOpen) {
    Game game(returning(kTestNoon, 2 * kDay - kHour, kDay));
    // This tap comes before the box is open and must not close the layer, which still shows the
    // amount two seconds later.
    game.waitForDialog("WelcomeLayer").tapAt({50, 50}).wait(2);
    EXPECT_EQ(game.node("WelcomeLayer/coin_num").text, "+168");
    EXPECT_THAT(game.takeLog(), Contains(testing::EndsWith(",100101,6,168,")));
    // The start button lies under the gift: the taps close the layer, but none of them may start a
    // level. The restart on the same day then brings no second gift.
    game.tap("MainLayer/Button_start").tap("MainLayer/Button_start").wait(1);
    EXPECT_THAT(game.dialogs(), IsEmpty());
    EXPECT_THAT(game.layers(), ElementsAre("MainLayer"));
    game.restart().toTitle();
    EXPECT_EQ(game.coins(), 168);
    EXPECT_THAT(game.missing(), IsEmpty());
}

}  // namespace
}  // namespace glyphora
