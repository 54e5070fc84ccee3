/*
 * Plays challenge levels in which wrong words burst the balloons of a prince who can be dragged
 * over the grid, and checks lives, revives, hints and his movement. inChallenge starts a player
 * new to the challenge, and inChapter one with a stored position at a chosen difficulty; both pass
 * through playFromCalendar and enterChallenge. Tests that need the prince in the middle of his
 * drop stop at playFromCalendar, which does not wait for him to land. wrongWord and loseAllLives
 * work from the level being played, so they need a running challenge.
 */
#include <algorithm>

#include "core/Date.h"
#include "core/Helpers.h"
#include "core/Text.h"
#include "engine/Skeleton.h"
#include "player/GameCareerManager.h"
#include "player/Lang.h"
#include "player/Library.h"
#include "support/Game.h"

namespace glyphora {
namespace {

using pilot::BridgeCall;
using platform::Vec2;
using support::Game;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr int kFirstChallenge = 25;
constexpr const char* kSuperHint = "DesktopUILayer/Button_super";

/// From a fresh boot, by way of the calendar, the moment the curtain has opened on the challenge.
Game& playFromCalendar(Game& game) {
    game.toTitle().closeDialogs().gotoSession(kType::kSession::kCalendar).wait(1);
    // No wait follows, so the caller can still act while the prince drops in; enterChallenge adds
    // the waits for everyone else.
    game.tap("CalendarLayer/Button_play").waitForSession();
    return game;
}

// Begins by going to the title, so it also serves a game that has just been restarted.
Game& enterChallenge(Game& game) {
    playFromCalendar(game).wait(1).closeDialogs().wait(1);
    return game;
}

Game inChallenge(int coins = 0) {
    Game game = Game::atTitle(101001, {.coins = coins});
    enterChallenge(game);
    return game;
}

/// On the title screen of a player who has seen the challenge's help and goes on in the first level of that
/// difficulty, and whose furthest normal level is `furthest`.
Game beforeChapter(int chapter, int furthest = 101001) {
    // The stored date is the test clock's own day, so the chain is continued instead of begun anew
    // at chapter 1. The level id follows from the chapter: 5 gives 200001 + 5000 = 205001.
    return Game::atTitle(furthest,
                         {.stored = {{"_tChallengeLastDate", "20260310"},
                                     {"_tChallengeHelpDidShow", "1"},
                                     {"challengeChapterID", std::to_string(chapter)},
                                     {"challengeSectionID", std::to_string(200001 + 1000 * chapter)}}});
}

Game inChapter(int chapter, int furthest = 101001) {
    Game game = beforeChapter(chapter, furthest);
    enterChallenge(game);
    return game;
}

/// As long as the longest answer, and neither an answer nor an extra word.
std::string wrongWord(const Game& game) {
    const pilot::LevelInfo level = *game.level();
    std::vector<std::string> letters = level.letters;
    // next_permutation visits every order only when it starts from the sorted one. With A, C and T
    // the first candidate is ACT, then ATC, and so on until one is no word.
    std::sort(letters.begin(), letters.end());
    do {
        std::string word;
        for (const std::string& letter : letters) word += letter;
        if (!contains(level.left, word) && !contains(findLevel(level.mode, level.id)->ExtraWords, word))
            return word;
    } while (std::next_permutation(letters.begin(), letters.end()));
    // Fails loudly, since returning a real word would let a test carry on without losing a life.
    throw std::logic_error("every order of the letters is a word");
}

void loseAllLives(Game& game) {
    // The word is worked out anew for each life, and the pause lets one balloon burst before the
    // next word is spelled.
    for (int life = 0; life < 3; ++life) game.spell(wrongWord(game)).wait(1.5f);
    game.wait(2);
}

// The digit in the animation's name is the number of balloons: the first wrong word plays 3_down,
// after which he rests in 2_stand.
const std::string& princeAnimation() {
    return dynamic_cast<engine::Skeleton&>(pilot::nodeAt("Prince")).getCurrentAnimation();
}

TEST(ChallengeGrid, EachWrongWordBurstsABalloonAndTheLastLeadsToTheOffer) {
    Game game = inChallenge();
    game.spell(wrongWord(game));
    EXPECT_EQ(princeAnimation(), "3_down");
    EXPECT_EQ(game.node("BubbleDialog/Text").text, "Help! Help!");
    EXPECT_THAT(game.takeSounds(), Contains("balloonExplosion.mp3"));
    game.wait(1.5f);
    EXPECT_EQ(princeAnimation(), "2_stand");

    game.spell(wrongWord(game)).wait(1.5f).spell(wrongWord(game)).wait(2.5f);
    // The lost life is saved before the offer opens; the offer follows between 2.5 and 2.8 seconds
    // after the third wrong word.
    EXPECT_EQ(game.stored("_tChallengeLifeValue"), "0");
    EXPECT_THAT(game.dialogs(), IsEmpty()) << "he is still sinking";
    game.wait(0.3f);
    EXPECT_THAT(game.dialogs(), ElementsAre("ContinuePlayDialog"));
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(ChallengeGrid, GrantsFiveRevivesByCoinsOrVideoAndNoSixth) {
    Game game = inChallenge(1000);
    for (int revive = 1; revive <= 5; ++revive) {
        loseAllLives(game);
        game.waitForDialog("ContinuePlayDialog").wait(1);
        // Odd turns pay with coins and even ones with a video. Revives 1, 3 and 5 cost 100 each,
        // which takes the 1000 coins down to 700.
        const char* button = revive % 2 ? "ContinuePlayDialog/Button_num" : "ContinuePlayDialog/Button_video";
        // The second tap must neither pay nor revive again, which the stored count of revives
        // would show.
        game.tap(button).tap(button).wait(3);
        EXPECT_EQ(game.stored("_tChallengeLifeValue"), "3");
        EXPECT_EQ(game.stored("_tChallengeContinueTimes"), std::to_string(revive));
    }
    // Empties the log, so that the check for AddCoin covers the final loss alone.
    game.takeLog();
    loseAllLives(game);
    // With five revives used up, the result opens directly, without another offer.
    EXPECT_THAT(game.dialogs(), ElementsAre("WinChallengeDialog"));
    EXPECT_EQ(game.coins(), 700);
    EXPECT_THAT(game.takeLog(), Not(Contains(StartsWith("AddCoin"))));
}

TEST(ChallengeGrid, BackOnTheOfferGivesUp) {
    Game game = inChallenge();
    loseAllLives(game);
    game.waitForDialog("ContinuePlayDialog").back().wait(1);
    EXPECT_THAT(game.dialogs(), ElementsAre("WinChallengeDialog"));
    EXPECT_EQ(game.level()->moment, kType::kMoment::kEnd);
}

TEST(ChallengeGrid, KeepsWordsHintsAndLivesOverARestart) {
    // 100 coins pay for exactly one hint, so the balance of 0 proves that the hint was bought.
    Game game = inChallenge(100);
    game.spell(wrongWord(game)).wait(1).spell(game.level()->left.front()).wait(2);
    const auto hinted = game.tap("DesktopUILayer/Button_hint").cells(CellState::kHint);
    ASSERT_EQ(game.coins(), 0);
    const pilot::LevelInfo before = *game.level();
    game.restart();
    enterChallenge(game);
    EXPECT_EQ(game.level()->id, before.id);
    EXPECT_EQ(game.level()->left, before.left);
    EXPECT_EQ(game.cells(CellState::kHint), hinted);
    // Two balloons, because the life lost before the restart stays lost.
    EXPECT_EQ(princeAnimation(), "2_stand");
}

TEST(ChallengeGrid, ExplainsItselfOnceAndAsksForADragOnTheFirstThreeDays) {
    Game game = Game::atTitle(101001);
    for (int day = 1; day <= 4; ++day) {
        SCOPED_TRACE(day);
        // Each round plays on a new day, from 11 to 14 March, since the request to drag depends on
        // the days played.
        game.device().clock().set(support::kTestNoon + day * kSecondsPerDay);
        game.closeDialogs().gotoSession(kType::kSession::kCalendar).wait(1);
        game.tap("CalendarLayer/Button_play").waitForSession().wait(2);
        EXPECT_EQ(game.isOpen("HowToPlayInCalendarDialog"), day == 1);
        EXPECT_EQ(game.node("BubbleDialog/Text").text == lang("LANG_TRY_TO_DRAG_ME"), day <= 3);
    }
    EXPECT_NE(gameCareerManager().findCareerByID(kFirstChallenge), nullptr);
}

TEST(ChallengeGrid, ThePrinceSpeaksThePraiseAndAWordOfAWrongLengthCostsNoLife) {
    Game game = inChapter(5);
    // Reads the remaining answers on each call, so that every call finds a different word.
    const auto findAWord = [&] { game.spell(game.level()->left.front()).wait(2); };
    findAWord();
    findAWord();
    EXPECT_THAT(game.takeSounds(), Contains("welldone.mp3"));
    EXPECT_EQ(game.node("BubbleDialog/Text").text, lang("LANG_FLOAT_WELL_DONE"));

    // Two letters are too short to count as a wrong word: no balloon bursts, but the run of found
    // words is broken. The next word therefore brings the counter to 1, not 3.
    game.spell(game.level()->letters[0] + game.level()->letters[1]).wait(1);
    findAWord();
    EXPECT_EQ(game.stored("curChallengeSectionComboCorrectNum"), "1");
    EXPECT_EQ(princeAnimation(), "3_stand");
}

TEST(ChallengeGrid, TakesAnExtraWordForAWrongOneUntilTheJarIsIntroduced) {
    // The furthest normal level decides. At 100104 an extra word still costs a life, leaving 2,
    // while from 100105 on it costs none.
    for (const auto& [furthest, lives] : {std::pair{100104, "2"}, {100105, "3"}}) {
        Game game = inChapter(5, furthest);
        game.spell(findLevel(kType::kMode::kChallenge, game.level()->id)->ExtraWords.front()).wait(2);
        // The key may be absent while no life has been lost, which counts as three.
        EXPECT_EQ(game.stored("_tChallengeLifeValue").value_or("3"), lives);
    }
}

TEST(ChallengeGrid, SellsTheSuperHintAndHoldsThePrinceStillUnderItsMask) {
    Game game = inChallenge(200);
    const Vec2 prince = game.node("Prince").box.center();
    // The stroke starts on the prince and would move him upwards if the mask did not hold him.
    game.tap(kSuperHint).stroke({prince, {prince.x, 5}});
    EXPECT_EQ(game.node("Prince").box.center(), prince);

    const CellPosition picked = game.level()->cells.back().position;
    // Dropping earlier events shows when the price is taken: CostCoin is logged afterwards, so it
    // is the chosen cell that costs the 200 coins, not the button.
    game.forgetEvents();
    game.tapCell(picked);
    EXPECT_THAT(game.cells(CellState::kHide), Not(Contains(picked)));
    EXPECT_EQ(game.coins(), 0);
    EXPECT_THAT(game.takeLog(), ElementsAre(StartsWith("CostCoin,"), StartsWith("SuperHint,")));
    EXPECT_THAT(
        game.takeBridgeCalls(),
        ElementsAre(BridgeCall{"trackEventCust", {"costChallengeLevel", "cost", "ChallengeMode", "200"}}));
}

TEST(ChallengeGrid, ATapLooksUpAFoundWordButDroppingThePrinceOnItDoesNot) {
    Game game = inChallenge();
    game.spell(game.level()->left.front()).wait(3).forgetEvents();
    // Held in a variable because the cell found next points into this list.
    const auto cells = game.level()->cells;
    const Vec2 cell =
        std::ranges::find(cells, CellState::kShow, &pilot::LevelInfo::Cell::state)->box.center();
    // The first stroke drops the prince on the found word; the second moves him far to the right,
    // so that the later tap reaches the cell and not him.
    game.stroke({game.node("Prince").box.center(), cell})
        .stroke({game.node("Prince").box.center(), {2000, 0}});
    EXPECT_THAT(game.takeLog(), IsEmpty());
    EXPECT_THAT(game.tapAt(cell).wait(1).takeLog(), ElementsAre(StartsWith("SearchWord,")));
}

TEST(ChallengeGrid, ThePrinceFollowsADragWithinThePanel) {
    Game game = inChallenge();
    const Vec2 start = game.node("Prince").box.center();
    game.stroke({start, start + Vec2{100, 0}});
    // He is expected 90 units along, not the full 100 of the stroke.
    EXPECT_NEAR(game.node("Prince").box.x, start.x + 90, 1);
    EXPECT_EQ(princeAnimation(), "3_right");

    // The target lies far outside the panel, so he must stop at its right edge.
    game.stroke({game.node("Prince").box.center(), {2000, 0}});
    const platform::Rect panel = game.node("AnswerNode/Panel_bg").box;
    EXPECT_NEAR(game.node("Prince").box.x, panel.maxX(), 1);
    EXPECT_GT(game.node("Prince").box.y, panel.y - 20);
}

TEST(ChallengeGrid, WordsInQuickSuccessionLiftThePrinceNoHigherThanADragDoes) {
    Game game = inChallenge();
    const auto dragTo = [&](Vec2 point) { game.stroke({game.node("Prince").box.center(), point}); };
    // Dragging far above the panel finds the upper limit, which serves as the measure for the
    // words.
    dragTo({100, 2000});
    const float highest = game.node("Prince").box.y;
    // Only 20 units remain above him, and the two words follow without a pause, so their lifts
    // must be cut off at the limit.
    dragTo({100, highest - 20});
    game.spell(game.level()->left.front()).spell(game.level()->left.front()).wait(2);
    EXPECT_NEAR(game.node("Prince").box.y, highest, 1);
}

TEST(ChallengeGrid, ThePrinceRisesAndSinksInFullEvenWhileHeDropsIn) {
    enum class Word { kNone, kRight, kWrong };
    struct Heights {
        float atTheWord, atRest;
    };
    // A word spelled in a few frames as soon as the curtain has opened, or once he has landed.
    const auto play = [](Word word, bool atOnce) {
        Game game = beforeChapter(5);
        playFromCalendar(game);
        if (!atOnce) game.wait(3);
        if (word != Word::kNone) {
            using platform::TouchPhase;
            // The word is entered by raw touches, one move per tile, to finish it before the
            // prince has landed.
            const std::vector<Vec2> tiles =
                game.tilesOf(word == Word::kRight ? game.level()->left.front() : wrongWord(game));
            game.touch(TouchPhase::kBegan, tiles.front());
            for (const Vec2 tile : tiles) game.touch(TouchPhase::kMoved, tile);
            game.touch(TouchPhase::kEnded, tiles.back());
        }
        const float atTheWord = game.node("Prince").box.y;
        return Heights{atTheWord, game.wait(4).node("Prince").box.y};
    };
    const float landed = play(Word::kNone, false).atRest;
    for (const Word word : {Word::kRight, Word::kWrong}) {
        SCOPED_TRACE(static_cast<int>(word));
        const float afterLanding = play(word, false).atRest;
        // Makes sure that a word shifts his resting height noticeably; otherwise the comparison
        // below would prove nothing.
        EXPECT_GT(std::abs(afterLanding - landed), 10);
        const Heights duringTheDrop = play(word, true);
        EXPECT_GT(duringTheDrop.atTheWord, landed + 50) << "he has landed already";
        // A rise or fall earned during the drop must come out as large as one earned after
        // landing.
        EXPECT_NEAR(duringTheDrop.atRest, afterLanding, 1);
    }
}

TEST(ChallengeGrid, APrinceCaughtWhileHeDropsInLandsWhereTheDragTakesHim) {
    // The same drag as soon as the curtain has opened, or once he has landed.
    const auto restingPlace = [](std::optional<bool> atOnce) {
        Game game = beforeChapter(5);
        playFromCalendar(game);
        if (atOnce) {
            using platform::TouchPhase;
            if (!*atOnce) game.wait(3);
            const Vec2 grip = game.node("Prince").box.center();
            game.touch(TouchPhase::kBegan, grip).touch(TouchPhase::kMoved, grip + Vec2{30, 0});
            // Holding him for two seconds keeps the touch down past the time the drop would have
            // ended.
            game.touch(TouchPhase::kMoved, grip + Vec2{60, 0}).wait(2);
            game.touch(TouchPhase::kEnded, grip + Vec2{60, 0});
        }
        return game.wait(3), pilot::nodeAt("Prince").getWorldPosition();
    };
    const Vec2 alone = restingPlace(std::nullopt), afterLanding = restingPlace(false);
    const Vec2 duringTheDrop = restingPlace(true);
    EXPECT_GT(afterLanding.x, alone.x + 30);
    EXPECT_NEAR(duringTheDrop.x, afterLanding.x, 1);
    // The drag decides only where he lands sideways; his height is that of an undisturbed landing.
    EXPECT_NEAR(duringTheDrop.y, alone.y, 1);
}

TEST(ChallengeGrid, ABalloonBurstsEvenInTheMiddleOfACheer) {
    Game game = inChallenge();
    game.spell(std::ranges::min(game.level()->left, {}, &std::string::size));
    ASSERT_EQ(princeAnimation(), "3_up");
    // No wait stands between the two words, so the burst has to cut off 3_up while it is playing.
    game.spell(wrongWord(game));
    EXPECT_EQ(princeAnimation(), "3_down");
}

TEST(ChallengeGrid, ABrokenOffVideoRevivesNobodyAndCanBeWatchedAgain) {
    Game game = inChallenge();
    loseAllLives(game);
    // Sets how the next video ends; it must be in place before the button is tapped.
    game.script().videoResult = cst::VideoResult::kBrokenOff;
    game.waitForDialog("ContinuePlayDialog").wait(1).tap("ContinuePlayDialog/Button_video").wait(1.5f);
    EXPECT_EQ(game.stored("_tChallengeLifeValue"), "0");
    EXPECT_TRUE(game.isVisible("ContinuePlayDialog/juhua"));

    game.script().videoResult = cst::VideoResult::kWatched;
    // Gives the button time to become usable again and clears the log of the first attempt.
    game.wait(1).takeLog();
    game.tap("ContinuePlayDialog/Button_video").wait(3);
    EXPECT_EQ(game.stored("_tChallengeLifeValue"), "3");
    EXPECT_THAT(game.takeLog(), Contains(testing::AllOf(StartsWith("AdVideo"), testing::EndsWith(",4,2"))));
    EXPECT_EQ(princeAnimation(), "3_stand");
}

}  // namespace
}  // namespace glyphora
