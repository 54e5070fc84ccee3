/*
 * Starts one or two words short of a milestone and spells the rest, so that the achievement dialog
 * opens in the middle of play. The first test checks how it delays the end of the level, the
 * second what its share button sends.
 */
#include "support/Game.h"

namespace glyphora {
namespace {

using support::Game;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Milestone, HoldsBackTheLevelsEndUntilItIsClosed) {
    Game game = Game::atLevel(100101, {.stored = {{"wordsTryNum", "4998"}}});
    // Two words take 4998 to 5000 and also solve the level. Ten seconds later the win dialog must
    // still be waiting behind the achievement.
    game.spell("HOW").wait(1).spell("WHO").wait(10);
    EXPECT_THAT(game.dialogs(), ElementsAre("AchievementDialog"));
    EXPECT_EQ(game.node("AchievementDialog/word").frame, "AchievementDialogViewRes1/FIND_5000_WORDS_EN.png");
    EXPECT_EQ(game.level()->moment, kType::kMoment::kGame);
    game.back().waitForDialog("WinDialog");
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(Milestone, SharesThePageOfItsLibraryOnce) {
    Game game = Game::atLevel(100102, {.language = Language::FR,
                                       .stored = {{"wordsTryNum", "999"}},
                                       .settings = {{"strFacebookUrl", "https://example.org/"}}});
    game.spell(game.level()->left.front())
        .wait(2)
        .tap("AchievementDialog/Button_share")
        .tap("AchievementDialog/Button_share");
    // The setting ends in a slash, yet the page follows after a single one. Two taps send one
    // share.
    const pilot::BridgeCall share{"shareFacebook", {"https://example.org/share_word_1_FR.html", ""}};
    EXPECT_THAT(game.takeBridgeCalls(), Contains(share).Times(1));
}

}  // namespace
}  // namespace glyphora
