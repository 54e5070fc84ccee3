/*
 * Opens the career timeline from the title screen with three stored records and checks their
 * order, their rewards and their text. The tests share one way in, which closes dialogs before it
 * taps the career button. Rewards are measured as a change in coins, also across a restart.
 */
#include "support/Game.h"

namespace {

using support::Game;
using testing::IsEmpty;
using testing::StartsWith;

constexpr int kLevelWithCareer = 100501;
constexpr const char* kThreeRecords =
    R"({{["id"]=1,["coin"]=0,["date"]=1773057600},{["id"]=5,["coin"]=100,["date"]=1773057600},{["id"]=2,["coin"]=200,["date"]=1773144000}})";

Game inTimeline(glyphora::Language language = glyphora::Language::EN) {
    Game game = Game::atTitle(
        kLevelWithCareer, {.coins = 0, .language = language, .stored = {{"gameCareerStr", kThreeRecords}}});
    game.wait(2).closeDialogs().tap("MainLayer/Button_shengya").wait(1.5f);
    return game;
}

TEST(Career, ShowsTheNewestFirstOnAlternateSides) {
    Game game = inTimeline();
    // The record stored last has the latest date, 1773144000, which is noon UTC on 10 March 2026,
    // so it comes first.
    EXPECT_EQ(game.node("GameCareerItemNode[1]/Text_riqi_1").text, "7");
    EXPECT_EQ(game.node("GameCareerItemNode[1]/Text_time_1").text, "2026.03.10");
    EXPECT_TRUE(game.isVisible("GameCareerItemNode[2]/Text_2"));
    EXPECT_FALSE(game.isVisible("GameCareerItemNode[2]/Text_riqi_2"));
    EXPECT_FALSE(game.isVisible("GameCareerItemNode[3]/coin_num"));
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(Career, PaysARewardOnceAndNotForADrag) {
    Game game = inTimeline();
    const int before = game.coins();
    const platform::Vec2 sign = game.node("GameCareerItemNode[1]/Image_diban_1").box.center();
    // The stroke begins on the sign and ends 30 units to its right, so it must count as a drag and
    // pay nothing.
    game.stroke({sign, sign + platform::Vec2{30, 0}});
    EXPECT_EQ(game.coins(), before);

    // Two quick taps and a later one may pay the record's 200 coins only once. The restart below
    // checks that the payment is remembered in the stored data too.
    game.tapAt(sign).tapAt(sign).wait(1).tapAt(sign);
    EXPECT_EQ(game.coins(), before + 200);
    game.restart().toTitle().wait(2).closeDialogs().tap("MainLayer/Button_shengya").wait(1.5f).tapAt(sign);
    EXPECT_EQ(game.coins(), before + 200);
}

TEST(Career, ShowsPlaceholdersInTheGermanLibrary) {
    EXPECT_THAT(*inTimeline(glyphora::Language::GE).node("GameCareerItemNode[1]/Text_1").text,
                StartsWith("#7 jours"));
}

}  // namespace
