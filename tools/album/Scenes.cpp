/*
 * Plays the game up to the screens that an album shows and takes a picture of each state worth
 * keeping. A scene is a function that asks its Sitting for a game at the title, at a level or just
 * booted, drives it with taps, spelled words or direct calls to the managers, and calls shoot with
 * the state's name. Asking for another game ends the one before. Waits come before the pictures so
 * that animations reach the wanted moment. The table at the end lists the scenes under their
 * names, and allScenes hands it out.
 */
#include "album/Scenes.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/Date.h"
#include "data/Tables.h"
#include "level/GamingManager.h"
#include "level/Praise.h"
#include "player/SaveManager.h"
#include "screen/Curtain.h"
#include "screen/UIManager.h"

namespace album {
namespace {

using namespace glyphora;
using pilot::Game;
using platform::TouchPhase;

constexpr int kFirstLevel = 100101;
constexpr int kLevelWithPackage = 100105;
constexpr int kLevelWithRoll = 100405;
/// Every control and the daily challenge are there by this level.
constexpr int kMiddleLevel = 100714;
constexpr int kLargeLevel = 120309;
constexpr int kTutorialPages = 8;
// The curtains scene runs until it has seen this many different curtains, so a number above what
// the game can draw would keep it running for ever.
constexpr std::size_t kCurtains = 3;
// Tapped to move on from a praise or from the package, away from the controls.
constexpr Vec2 kBesideEverything{10, 700};

// Args is deduced from the screen's name alone, because type_identity_t keeps the last parameter
// out of the deduction. That lets a caller write bare braces, such as {.type = type, .coin = 50},
// or leave the arguments out. The wait lets the dialog finish opening before a picture.
template <class Args>
void open(Game& game, ScreenName<Dialog, Args> name, std::type_identity_t<Args> args = {}) {
    uiManager().showDialogByName(name, std::move(args));
    game.wait(1.5f);
}

// Takes the last of the words left, and needs at least one. Spelling it changes that list, so a
// scene that wants the word later must copy the list first.
void findAWord(Game& game) {
    game.spell(game.level()->left.back()).wait(3);
}

/// Leaves the finger on its way to the last tile of the longest answer.
void beginStroke(Game& game) {
    // The answer needs two tiles or more. Its tiles except the last are touched, then the finger
    // stops halfway: between tiles at x 100 and 200 it rests at 150, so the word stays unfinished.
    const std::vector<Vec2> tiles =
        game.tilesOf(std::ranges::max(game.level()->left, {}, &std::string::size));
    game.touch(TouchPhase::kBegan, tiles.front());
    for (std::size_t i = 1; i + 1 < tiles.size(); ++i) game.touch(TouchPhase::kMoved, tiles[i]);
    game.touch(TouchPhase::kMoved, (tiles[tiles.size() - 2] + tiles.back()) * 0.5f).wait(0.5f);
}

/// Leaves cells of all three kinds in the grid.
void playAWhile(Game& game) {
    findAWord(game);
    findAWord(game);
    game.tap("DesktopUILayer/Button_hint").wait(2);
}

void playUpToAStroke(Game& game) {
    playAWhile(game);
    beginStroke(game);
}

// The way in

void splash(Sitting& sitting) {
    Game& game = sitting.boot(kFirstLevel);
    game.waitUntil([&] { return game.isVisible("SplashLayer"); }).wait(1.5f);
    sitting.shoot();
}

void title(Sitting& sitting) {
    sitting.atTitle(kFirstLevel, {.stored = {{"mainLayerShowPrince", "true"}}});
    sitting.shoot("new");
    sitting.atTitle(kMiddleLevel, {.stored = {{"mainLayerShowPrince", "false"}}}).closeDialogs().wait(0.6f);
    sitting.shoot("later");
}

void welcome(Sitting& sitting) {
    // Both times are put two days, or 172800 seconds, before the test's noon, so that the game
    // finds a player who did not start today.
    const std::string twoDaysAgo = std::to_string(pilot::kTestNoon - 2 * kSecondsPerDay);
    sitting.boot(kFirstLevel, {.stored = {{"firstStartUpTime", twoDaysAgo}, {"startTime", twoDaysAgo}}})
        .waitForDialog("WelcomeLayer")
        .wait(2.5f);
    sitting.shoot();
}

void curtains(Sitting& sitting) {
    Game& game = sitting.atLevel(kMiddleLevel);
    // Which curtain comes is a matter of chance.
    for (std::set<int> seen; seen.size() < kCurtains; game.waitForSession()) {
        closeCurtain(openCurtain);
        game.wait(0.15f);
        const int curtain = saveManager()._lastRandomNum;
        // insert tells whether the number is new, so a repeat is played but not pictured: draws of
        // 1, 1, 2, 0 give four rounds and three pictures. The loop's step waits for the session,
        // so that one curtain is over before the next begins.
        if (seen.insert(curtain).second) sitting.shoot(std::to_string(curtain));
    }
}

// The board

void board(Sitting& sitting) {
    sitting.atLevel(kFirstLevel);
    sitting.shoot("small");
    playUpToAStroke(sitting.atLevel(kMiddleLevel));
    sitting.shoot("stroke");
    playUpToAStroke(sitting.atLevel(kLargeLevel));
    sitting.shoot("large");
}

void themes(Sitting& sitting) {
    Game& game = sitting.atLevel(kMiddleLevel);
    playAWhile(game);
    for (const ThemeInfo& theme : tables().TableThemesInfo) {
        for (int background = 1; background <= theme.SettingBackgroudNumbers; ++background) {
            saveManager().saveCurrentThemeSubId(background);
            gamingManager().setCurThemeID(theme.ID);
            game.wait(0.5f);
            beginStroke(game);
            sitting.shoot(fmt::format("{}-{}", theme.ID, background));
            // One game serves all the themes, so the stroke is cancelled rather than ended, which
            // lifts the finger and leaves the board ready for the next stroke.
            game.touch(TouchPhase::kCancelled, {}).wait(1);
        }
    }
}

void praise(Sitting& sitting) {
    Game& game = sitting.atLevel(kMiddleLevel);
    for (const Praise& each : kPraises) {
        gamingManager()._pDesktopUILayer->showFloatNode(each.combo, [] {});
        game.wait(0.55f);
        sitting.shoot(std::to_string(each.combo));
        game.tapAt(kBesideEverything).wait(3);
    }
}

void superHint(Sitting& sitting) {
    Game& game = sitting.atLevel(kMiddleLevel);
    findAWord(game);
    game.tap("DesktopUILayer/Button_super").wait(1);
    sitting.shoot();
}

void dictionary(Sitting& sitting) {
    Game& game = sitting.atLevel(kMiddleLevel);
    // A copy from before the play: words.back() is the word that findAWord is about to spell, so
    // the dialog offers a word just found beside one from the front of the list.
    const std::vector<std::string> words = game.level()->left;
    findAWord(game);
    open(game, screens::EitherLookupDialog, {{words.front(), words.back()}});
    sitting.shoot("choice");
    // Only English words have a page.
    if (!gamingManager()._pDesktopLayer->getDicNode()) return;
    game.closeDialogs().tapCell(game.cells(CellState::kShow).front()).wait(1.5f);
    sitting.shoot("page");
}

void tutorial(Sitting& sitting) {
    Game& game = sitting.atLevel(kFirstLevel);
    open(game, screens::HowToPlayDialog);
    for (int page = 1; page <= kTutorialPages; ++page) {
        // The dialog opens on page 1, so 8 pages take 7 taps.
        if (page > 1) game.tap("HowToPlayDialog/Button_right2").wait(1);
        sitting.shoot(std::to_string(page));
    }
}

// Rewards

void levelClear(Sitting& sitting) {
    for (const auto& [level, state] : {std::pair{kFirstLevel, "plain"}, {kLevelWithRoll, "reward"}}) {
        sitting.atLevel(level).spellAnswers().waitForDialog("WinDialog").wait(2);
        sitting.shoot(state);
    }
}

void slotMachine(Sitting& sitting) {
    Game& game = sitting.atLevel(kLevelWithPackage);
    game.spellAnswers().waitForDialog("WinDialog").wait(2);
    sitting.shoot("package");
    // This tap leaves the package for the machine, which is then pictured before its button is
    // pressed and again 6 seconds later, when it has stopped.
    game.tapAt(kBesideEverything).wait(1.5f);
    sitting.shoot("ready");
    game.tap("TigerMachineDialog/Button_spine").wait(6);
    sitting.shoot("stopped");
}

void jar(Sitting& sitting) {
    Game& game = sitting.atLevel(kMiddleLevel);
    saveManager()._nCurExtraWordsCollectNum = 2;
    game.tap("Button_extra").wait(1).closeDialogs();
    open(game, screens::ExtraWordsDialog);
    sitting.shoot("filling");
    game.closeDialogs();
    // Spelling the level's extra words fills the jar, so the same dialog gives a second state. The
    // detail then opens without the jar being closed first.
    for (const std::string& word : gamingManager()._pSectionInfo->ExtraWords) game.spell(word).wait(2);
    open(game, screens::ExtraWordsDialog);
    sitting.shoot("full");
    open(game, screens::ExtraWordsDetailInfoDialog);
    sitting.shoot("detail");
}

void videoOffers(Sitting& sitting) {
    using Type = StimulateVedioNoteDialogArgs::Type;
    Game& game = sitting.atLevel(kMiddleLevel);
    for (const auto& [type, state] : {std::pair{Type::kFreehintsVedio, "coins"},
                                      {Type::kExtrawordsVedio, "double"},
                                      {Type::kCollectCoins, "thanks"}}) {
        open(game, screens::StimulateVedioNoteDialog, {.type = type, .coin = 50});
        sitting.shoot(state);
        game.closeDialogs();
    }
    open(game, screens::FreeHintUseUpDialog);
    sitting.shoot("used-up");
}

void stuckGift(Sitting& sitting) {
    Game& game = sitting.atLevel(kMiddleLevel);
    gamingManager()._pDesktopUILayer->showLuckyBox();
    game.wait(1);
    sitting.shoot("offered");
    game.tap("Node_libao/Button_1").wait(1.8f);
    sitting.shoot("open");
}

void freeCoins(Sitting& sitting) {
    sitting.atLevel(kMiddleLevel).tap("FreeNode/Image_bg").wait(1.5f);
    sitting.shoot();
}

void dailyBonus(Sitting& sitting) {
    Game& game =
        sitting.boot(kMiddleLevel, {.stored = {{"dailyBonusDate", "20260309"}, {"newDailyBonusNum", "3"}}});
    game.waitForDialog("DailyBonusDialog").wait(1);
    sitting.shoot("closed");
    // No tap is needed: the bonus opens by itself within these 3 seconds.
    game.wait(3);
    sitting.shoot("open");
}

void milestones(Sitting& sitting) {
    using Type = AchievementDialogArgs::Type;
    Game& game = sitting.atLevel(kMiddleLevel);
    for (const auto& [type, state] : {std::pair{Type::kWord, "words"}, {Type::kSection, "levels"}}) {
        open(game, screens::AchievementDialog, {.type = type});
        sitting.shoot(state);
        game.closeDialogs();
    }
}

// Menus

void career(Sitting& sitting) {
    // Four records in order of date, with ids 1, 3, 5 and 2. The first two carry no coins and the
    // others 100 and 200, so the screen is given both kinds.
    const char* records =
        R"({{["id"]=1,["coin"]=0,["date"]=1772057600},{["id"]=3,["coin"]=0,["date"]=1772557600},)"
        R"({["id"]=5,["coin"]=100,["date"]=1773057600},{["id"]=2,["coin"]=200,["date"]=1773144000}})";
    Game& game = sitting.atTitle(kMiddleLevel, {.stored = {{"gameCareerStr", records}}});
    game.closeDialogs().tap("MainLayer/Button_shengya").wait(2);
    sitting.shoot();
}

void settings(Sitting& sitting) {
    Game& game = sitting.atLevel(kMiddleLevel);
    game.openSettings();
    sitting.shoot("level");
    game.tap("Button_Language").wait(1.5f);
    sitting.shoot("language");
    game.closeDialogs();
    open(game, screens::SettingDialog3);
    sitting.shoot("challenge");
}

void prompts(Sitting& sitting) {
    Game& game = sitting.atLevel(kMiddleLevel);
    open(game, screens::RateAppDialog);
    sitting.shoot("rating");
    game.closeDialogs();
    open(game, screens::NotificationReminderDialog2);
    sitting.shoot("notification");
}

void alerts(Sitting& sitting) {
    Game& game = sitting.atLevel(kMiddleLevel);
    game.openSettings().tap("version").wait(1);
    sitting.shoot("version");
    // The login takes its result from here, so it must be set before Button_login is tapped; the
    // way to Button_logout leads through a success.
    game.script().loginResult = cst::LoginResult::kSuccess;
    game.tap("AlertDialog/Button_ok").wait(1).tap("Button_login").wait(1).tap("Button_logout").wait(1);
    sitting.shoot("logout");
}

void levelSelect(Sitting& sitting) {
    Game& game = sitting.atLevel(kMiddleLevel);
    uiManager().showCachedDialogByName(screens::SelectDialog.text);
    game.wait(2);
    sitting.shoot();
    // The list has gone, and its dimming is fading out.
    game.tap("SelectDialog/Button_close").wait(0.2f);
    sitting.shoot("closing");
}

void themePicker(Sitting& sitting) {
    Game& game = sitting.atLevel(kMiddleLevel);
    game.openSettings().tap("Button_theme").wait(1.5f);
    sitting.shoot("current");
    game.tap("ThemeSelectItemNode[3]").wait(1.5f);
    sitting.shoot("other");
}

// The daily challenge

Game& atCalendar(Sitting& sitting) {
    // Six days with results from 1 to 5, and some days between them left out, so that the month
    // holds days with a result and days without.
    const char* history = "{[20260302]=5,[20260303]=3,[20260305]=1,[20260306]=5,[20260308]=4,[20260309]=2}";
    Game& game = sitting.atTitle(kMiddleLevel, {.stored = {{"challengeHistoryResult", history}}});
    game.closeDialogs().gotoSession(kType::kSession::kCalendar).wait(1).closeDialogs().wait(1);
    return game;
}

void calendar(Sitting& sitting) {
    Game& game = atCalendar(sitting);
    sitting.shoot("month");
    open(game, screens::HowToPlayInCalendarDialog);
    sitting.shoot("help");
}

void challenge(Sitting& sitting) {
    Game& game = atCalendar(sitting);
    game.tap("CalendarLayer/Button_play").waitForSession().wait(1).closeDialogs().wait(1);
    findAWord(game);
    sitting.shoot("grid");
    game.spellAnswers().waitForDialog("WinChallengeDialog").wait(2.5f);
    sitting.shoot("won");
    game.tap("WinChallengeDialog/Text_tip").waitForSession().wait(2);
    // With no life left the game offers to continue. Going back refuses the offer and ends the
    // challenge as lost, in the same dialog that showed the win.
    saveManager().saveChallengeLifeValue(0);
    game.waitForDialog("ContinuePlayDialog").wait(1.5f);
    sitting.shoot("revive");
    game.back().waitForDialog("WinChallengeDialog").wait(2.5f);
    sitting.shoot("lost");
}

// The name begins the file names of a scene's pictures and is part of what the album's filter
// searches, so no two scenes may share one.
constexpr Scene kScenes[] = {
    {"splash", splash},
    {"title", title},
    {"welcome", welcome},
    {"curtain", curtains},
    {"board", board},
    {"theme", themes},
    {"praise", praise},
    {"super-hint", superHint},
    {"dictionary", dictionary},
    {"tutorial", tutorial},
    {"clear", levelClear},
    {"slot-machine", slotMachine},
    {"jar", jar},
    {"video", videoOffers},
    {"stuck-gift", stuckGift},
    {"free-coins", freeCoins},
    {"daily-bonus", dailyBonus},
    {"milestone", milestones},
    {"career", career},
    {"settings", settings},
    {"prompt", prompts},
    {"alert", alerts},
    {"level-select", levelSelect},
    {"picker", themePicker},
    {"calendar", calendar},
    {"challenge", challenge},
};

}  // namespace

std::span<const Scene> allScenes() {
    return kScenes;
}

}  // namespace album
