/*
 * Leaves the player idle in a level until a gift box is offered, then checks what it gives, when
 * it counts and how often it may come. The tests overwrite the reward table of the running game,
 * so that the kind of gift is certain. A gift and its entry in luckyboxTimes belong together:
 * either both happen or neither does.
 */
#include "data/Tables.h"
#include "support/Game.h"

namespace glyphora {
namespace {

using support::Game;
using namespace testing;

constexpr int kCoins = 500;
constexpr const char* kBox = "Node_libao/Button_1";
constexpr float kPatience = 42;

/// Stuck in a level for long enough to be offered the box.
Game stuck(int level = 100401, const pilot::NamedTexts& stored = {}) {
    Game game = Game::atLevel(level, {.coins = kCoins, .stored = stored});
    game.wait(kPatience);
    return game;
}

// Works even with the box already on screen, because the reward is picked only once the box is
// tapped.
void fillEveryBoxWith(HelpGiftType gift) {
    for (HelpGiftInfo& tier : tables().TableHelpGift) tier.Reward = {gift};
}

TEST(StuckGift, GivesWhatItsKindPromises) {
    struct Case {
        HelpGiftType gift;
        std::size_t words = 0, letters = 0;
        int coins = 0;
    };
    using enum HelpGiftType;
    for (const Case& kind : {Case{kWord, 1}, Case{kThreeLetters, 0, 3}, Case{kOneLetter, 0, 1},
                             Case{kCoins80, 0, 0, 80}, Case{kCoins40, 0, 0, 40}, Case{kCoins20, 0, 0, 20}}) {
        SCOPED_TRACE(static_cast<int>(kind.gift));
        Game game = stuck();
        fillEveryBoxWith(kind.gift);
        const std::size_t words = game.level()->left.size();
        // The second tap must not bring a second gift.
        game.tap(kBox).tap(kBox).wait(5);
        // A given word leaves the list of open words, whereas given letters only turn cells into
        // hints and leave that list as it was.
        EXPECT_THAT(game.level()->left, SizeIs(words - kind.words));
        EXPECT_THAT(game.cells(CellState::kHint), SizeIs(kind.letters));
        EXPECT_EQ(game.coins(), kCoins + kind.coins);
        EXPECT_EQ(game.stored("luckyboxTimes"), "1");
        EXPECT_FALSE(game.isVisible(kBox));
        EXPECT_THAT(game.dialogs(), IsEmpty());
        EXPECT_THAT(game.missing(), IsEmpty());
    }
}

TEST(StuckGift, ComesFromTheTierOfTheLevelsNumber) {
    for (const auto& [level, coins] : {std::pair{100405, 20}, {100501, 40}}) {
        Game game = stuck(level);
        fillEveryBoxWith(HelpGiftType::kCoins40);
        // Only the first tier pays 20 now. Level 100405 still belongs to it, and 100501 is already
        // past it and gets 40.
        tables().TableHelpGift.front().Reward = {HelpGiftType::kCoins20};
        EXPECT_EQ(game.tap(kBox).wait(5).coins(), kCoins + coins) << *game.node("Text_title").text;
    }
}

TEST(StuckGift, ClosedByBackCountsOnlyOnceItsTipHasEnded) {
    // Backing out up to 2.2 seconds after the tap gives nothing and counts nothing; from 2.5
    // seconds on the gift is paid in full and counted.
    for (const auto& [delay, given] : {std::pair{0.1f, 0}, {0.7f, 0}, {2.2f, 0}, {2.5f, 1}, {3.2f, 1}}) {
        Game game = stuck(100401, {{"luckyboxTimes", "0"}});
        fillEveryBoxWith(HelpGiftType::kCoins80);
        game.tap(kBox).wait(delay).back().back().wait(4);
        EXPECT_EQ(game.coins(), kCoins + given * 80) << delay;
        EXPECT_EQ(game.stored("luckyboxTimes"), std::to_string(given)) << delay;
        // Settings can be opened only if the box has left no dialog or block behind.
        EXPECT_THAT(game.openSettings().dialogs(), ElementsAre("SettingDialog2"));
    }
}

TEST(StuckGift, ThatSolvesTheLastWordEndsTheLevel) {
    Game game = Game::atLevel(100101);
    fillEveryBoxWith(HelpGiftType::kWord);
    // HOW leaves one word open, which the gift then solves without any stroke by the player.
    game.spell("HOW").wait(kPatience).tap(kBox).waitForDialog("WinDialog");
    EXPECT_EQ(game.stored("luckyboxTimes"), "1");
}

TEST(StuckGift, IsNotOfferedBeyondTheDaysLimit) {
    // With 19 used the box still comes once more. After that twentieth gift, another full wait
    // must not bring it back.
    Game game = stuck(100401, {{"luckyboxTimes", "19"}});
    ASSERT_TRUE(game.isVisible(kBox));
    EXPECT_FALSE(game.tap(kBox).wait(5 + kPatience).isVisible(kBox));
}

}  // namespace
}  // namespace glyphora
