/*
 * Plays the settings dialog and what it leads to: switches, permission prompt, login, update
 * check, help pages, level select, language choice and rating. Most tests start from inSettings,
 * which opens the dialog in a level and clears the recorded sounds and bridge calls. They then
 * tap, let time pass and compare three things: what is on the screen, what is stored, and what was
 * asked of the device over the bridge. The device's answers are set through game.script(), often
 * in the middle of a test, because several features wait for such an answer over many frames.
 */
#include "engine/SpriteFrames.h"
#include "level/GamingManager.h"
#include "player/SaveManager.h"
#include "screen/UIManager.h"
#include "support/Game.h"

namespace glyphora {
namespace {

using pilot::BridgeCall;
using support::Game;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kStorePage = "https://store.example/glyphora";

// The records are emptied after the dialog has opened, so that a test can compare them exactly
// with what its own taps cause.
Game inSettings(const support::Player& player = {}) {
    Game game = Game::atLevel(100204, player);
    game.openSettings();
    game.takeSounds();
    game.takeBridgeCalls();
    return game;
}

bool isOn(const Game& game, const std::string& name) {
    return game.node("CheckBox_" + name).frame == "CommonRes1/switch_on.png";
}

TEST(Settings, SwitchesActAtOnceAndSurviveARestart) {
    Game game = inSettings();
    game.tap("CheckBox_sound").tap("CheckBox_music").tap("CheckBox_notification");
    // Even the tap that turns the sound off is silent, because the switch acts before the click
    // would be played. Turning it on again further down does click, for the same reason.
    EXPECT_THAT(game.takeSounds(), IsEmpty());
    EXPECT_EQ(game.device().audio().music(), "");
    EXPECT_THAT(game.takeBridgeCalls(), ElementsAre(BridgeCall{"switchNotification", {false}}));

    game.restart().resumeLevel().closeDialogs().openSettings();
    // The picture of the switch and the stored word are checked separately, since either could be
    // wrong while the other is right.
    for (const char* name : {"sound", "music", "notification"}) {
        EXPECT_FALSE(isOn(game, name)) << name;
        EXPECT_EQ(game.stored(name), "close") << name;
    }

    game.tap("CheckBox_sound");
    EXPECT_THAT(game.takeSounds(), ElementsAre("button1.mp3"));
    game.tap("CheckBox_music");
    EXPECT_NE(game.device().audio().music(), "");
}

TEST(Settings, WaitForTheNotificationPermissionUnlessThePromptWasDeclined) {
    for (const std::string answer : {"Button_sure", "Back", "Button_close"}) {
        SCOPED_TRACE(answer);
        Game game = inSettings({.stored = {{"notification", "close"}}});
        // Refuses the permission, so that the tap brings up the prompt instead of turning the
        // switch on.
        game.script().notifications = false;
        game.tap("CheckBox_notification").wait(1);
        EXPECT_FALSE(isOn(game, "notification"));
        EXPECT_EQ(game.node("giftbox_001").frame, "NotificationReminderDialog2ViewRes1/Android_EN.png");

        answer == "Back" ? game.back() : game.tap("NotificationReminderDialog2/" + answer);
        game.wait(1);
        EXPECT_THAT(game.dialogs(), ElementsAre("SettingDialog2"));
        // Compares two truth values: the device's settings are opened exactly once after
        // Button_sure, and the other answers must not lead to that result.
        EXPECT_EQ(game.takeBridgeCalls() == std::vector{BridgeCall{"gotoTheSetting"}},
                  answer == "Button_sure");

        // The player grants the permission while the settings dialog is open. After Button_sure or
        // the back key the game is still waiting and turns the switch on in the next frame;
        // Button_close has ended the wait, so the switch stays off and "close" stays stored.
        game.script().notifications = true;
        game.frame();
        const bool waited = answer != "Button_close";
        EXPECT_EQ(isOn(game, "notification"), waited);
        EXPECT_EQ(game.stored("notification"), waited ? "open" : "close");
    }
}

TEST(Settings, KeepTheAccountOfASuccessfulLoginUntilTheLogoutIsConfirmed) {
    Game game = inSettings();
    game.script().socialId = "4711";
    game.tap("Button_login").wait(1);
    // This success arrives after the login has already failed, so it must not be taken as its
    // result.
    game.script().loginResult = cst::LoginResult::kSuccess;
    game.wait(1);
    EXPECT_EQ(game.node("Text_facebook").text, "Not logged in") << "the failure has ended the wait";

    // A pending result keeps the login waiting, and the success set a second later is picked up
    // within 0.1 s.
    game.script().loginResult = cst::LoginResult::kPending;
    game.tap("Button_login").wait(1);
    game.script().loginResult = cst::LoginResult::kSuccess;
    game.wait(0.1f);
    EXPECT_EQ(game.node("Text_facebook").text, "4711");

    // Cancelling the confirmation must leave the account stored; after OK the stored value becomes
    // "0".
    game.tap("Button_logout").wait(1).tap("AlertDialog/Button_cancel").wait(1);
    EXPECT_EQ(game.stored("fid"), "4711");
    game.tap("Button_logout").wait(1).tap("AlertDialog/Button_ok").wait(1);
    EXPECT_EQ(game.stored("fid"), "0");
    EXPECT_TRUE(game.isVisible("Button_login"));
}

TEST(Settings, TheVersionTextOffersAnUpdateExceptOnIOS) {
    {
        Game game = inSettings({.settings = {{"strAppEvaluateUrl", kStorePage}}});
        // Taps the version, reads the text of the dialog and closes it with OK, so that the next
        // call starts from the settings again.
        const auto answer = [&] {
            const auto text = game.tap("version").wait(1).node("AlertDialog/Text_content").text;
            game.tap("AlertDialog/Button_ok").wait(1);
            return text;
        };
        EXPECT_EQ(answer(), "You already have the latest version.");
        saveManager()._bHasNewVersion = true;
        EXPECT_EQ(answer(), "A new version is available. Update now?");
        // The new version is still flagged here, so the message shows that a missing connection
        // takes precedence over it.
        game.script().network = cst::kNetWorkType::noNet;
        EXPECT_EQ(answer(), "No connection. Please check your network and try again.");
        // OK was tapped in all three dialogs, but just the one that offered the update may open
        // the store.
        EXPECT_THAT(game.takeBridgeCalls(), ElementsAre(BridgeCall{"openURL", {kStorePage}}));
    }
    Game game = inSettings({.model = {.platform = cst::TargetPlatform::kIPhone}});
    EXPECT_FALSE(game.tap("version").isOpen("AlertDialog"));
}

TEST(Settings, APageWithoutAnAddressIsNotOpened) {
    Game game = inSettings({.settings = {{"strAskUrl", ""}}});
    game.tap("Button_rate_us");
    EXPECT_THAT(game.takeBridgeCalls(), IsEmpty());
    EXPECT_TRUE(game.device().diagnostics().mentions("no address"));
}

TEST(Settings, HomeLeadsToTheTitleEvenWhenBackClosesThemOnTheWay) {
    for (const bool back : {false, true}) {
        Game game = inSettings();
        game.tap("SettingDialog2/Button_home");
        // Back is pressed with no time in between, so the dialog that began the switch is closed
        // while the switch is still under way.
        if (back) game.back();
        game.waitForSession();
        EXPECT_EQ(game.session(), kType::kSession::kMain);
        EXPECT_FALSE(game.isOpen("SettingDialog2"));
    }
}

TEST(Settings, TheChallengeHasTheSameSwitchesAndNoWayToOtherLevels) {
    Game game = Game::atLevel(101001);
    game.gotoSession(kType::kSession::kCalendar).wait(1).tap("CalendarLayer/Button_play").waitForSession();
    // In the challenge the settings open as SettingDialog3, not as the SettingDialog2 of the
    // ordinary levels.
    game.closeDialogs().openSettings().tap("SettingDialog3/CheckBox_music");
    EXPECT_EQ(game.stored("music"), "close");
    EXPECT_FALSE(game.isVisible("SettingDialog3/Button_Language"));
    EXPECT_FALSE(game.isVisible("SettingDialog3/Button_chapter"));
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(Settings, HowToPlayLeavesOutTheDictionaryWhereThereIsNone) {
    // French has one page fewer than English because the dictionary page is left out.
    for (const auto& [language, pages] : {std::pair{Language::EN, 8}, {Language::FR, 7}}) {
        Game game = inSettings({.language = language});
        game.tap("Button_how_to_play").wait(1);
        // The closing button may show on the last page alone: for 8 pages it must be absent 7
        // times, each time before the tap that turns the page.
        for (int page = 1; page < pages; ++page) {
            EXPECT_FALSE(game.isVisible("HowToPlayDialog/Button_close1"));
            game.tap("HowToPlayDialog/Button_right2").wait(1);
        }
        EXPECT_THAT(game.tap("HowToPlayDialog/Button_close1").wait(1).dialogs(),
                    ElementsAre("SettingDialog2"));
        EXPECT_THAT(game.missing(), IsEmpty());
    }
}

TEST(Settings, TheLevelSelectClosesByItsCrossAtEveryShowing) {
    Game game = inSettings();
    // The second round opens the dialog after it has been closed once, when its cross must still
    // work.
    for (int showing = 1; showing <= 2; ++showing) {
        EXPECT_TRUE(game.tap("Button_chapter").wait(1).isOpen("SelectDialog"));
        EXPECT_THAT(game.tap("SelectDialog/Button_close").wait(1).dialogs(), ElementsAre("SettingDialog2"));
    }
}

void chooseLanguage(Game& game, const std::string& button) {
    game.openSettings().tap("Button_Language").wait(1).tap("LanguageDialog/" + button).waitForSession();
    // Both dialogs must have been closed by the language switch itself; the call below then clears
    // whatever else is open, so that the caller can play on.
    EXPECT_FALSE(game.isOpen("LanguageDialog") || game.isOpen("SettingDialog2"));
    game.closeDialogs();
}

/// Finds one answer and gives those that are then left.
std::vector<std::string> findAWord(Game& game) {
    // The level is fetched again after the wait, so the answers returned are those left once the
    // word has been counted.
    return game.spell(game.level()->left.front()).wait(3).level()->left;
}

TEST(LanguageSwitch, KeepsTheLevelInProgressOfBothLibraries) {
    // The French library starts out with stored progress of its own, at level 100302, while
    // English is played at 100204. Button_2 chooses French and Button_1 English.
    Game game =
        Game::atLevel(100204, {.coins = 345, .stored = {{"chapterIDFR", "3"}, {"sectionIDFR", "100302"}}});
    const auto english = findAWord(game);

    chooseLanguage(game, "Button_2");
    EXPECT_EQ(game.level()->id, 100302);
    EXPECT_THAT(game.takeBridgeCalls(), Contains(BridgeCall{"trackCoin", {"current_language", 1}}));
    const auto french = findAWord(game);

    chooseLanguage(game, "Button_1");
    EXPECT_EQ(game.level()->id, 100204);
    // Not just the level but also the word found in it must have been kept.
    EXPECT_EQ(game.level()->left, english);

    // French is left in progress, entered again and then carried through a restart, and its found
    // word must survive both.
    chooseLanguage(game, "Button_2");
    EXPECT_THAT(game.missing(), IsEmpty());
    game.restart().resumeLevel().closeDialogs().openSettings();
    EXPECT_EQ(game.level()->left, french);
    EXPECT_EQ(game.coins(), 345);
    EXPECT_EQ(game.node("Setting_Text").text, "Réglages");
}

TEST(LanguageSwitch, StartsANewLibraryAtItsFirstLevelAndResumesAHiddenLevel) {
    Game game = Game::atLevel(120415, {.stored = {{"passAllChapterSections", "yes"}}});
    // The id is read from the running level, to be compared after the round trip through the other
    // language.
    const int hidden = game.level()->id;
    chooseLanguage(game, "Button_2");
    // No French progress is stored here, so that library begins at its first level.
    EXPECT_EQ(game.level()->id, 100101);
    chooseLanguage(game, "Button_1");
    EXPECT_EQ(game.level()->id, hidden);
    EXPECT_EQ(game.stored("hiddenMode"), "true");
}

TEST(LanguageSwitch, LetsGoOfTheThemesSheets) {
    Game game = Game::atLevel(100204);
    const std::string cell = themedFrame("theme_letter_bg.png");
    chooseLanguage(game, "Button_2");
    EXPECT_TRUE(engine::SpriteFrames::getInstance().contains(cell));
    game.gotoSession(kType::kSession::kMain);
    // A claim on the sheets that the language switch failed to drop would keep this frame loaded
    // after the level has been left.
    EXPECT_FALSE(engine::SpriteFrames::getInstance().contains(cell));
}

TEST(LanguageSwitch, MarksNoButtonForGerman) {
    Game game = Game::atLevel(100102, {.language = Language::GE});
    game.openSettings().tap("Button_Language").wait(1);
    EXPECT_TRUE(game.isOpen("LanguageDialog"));
    EXPECT_FALSE(game.isVisible("language_click"));
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(RatingPrompt, OnlyFourOrFiveStarsOpenTheStoreAndEndTheAsking) {
    // The cases cover the choice already made on opening, which counts as a good rating, a change
    // of mind from one star to four, a low rating, and five stars abandoned by the cross. The
    // repeated Button_1 hits a dialog that is already closing and must not open the store twice.
    const struct {
        std::vector<std::string> taps;
        bool rated;
    } cases[] = {
        {{"Button_1", "Button_1"}, true},
        {{"Button_one", "Button_four", "Button_1"}, true},
        {{"Button_three", "Button_1"}, false},
        {{"Button_five", "Button_close"}, false},
    };
    for (const auto& [taps, rated] : cases) {
        SCOPED_TRACE(testing::PrintToString(taps));
        Game game = inSettings({.settings = {{"strAppEvaluateUrl", kStorePage}}});
        uiManager().showDialogByName(screens::RateAppDialog);
        game.wait(1);
        for (const std::string& button : taps) game.tap("RateAppDialog/" + button);
        EXPECT_THAT(game.wait(1).dialogs(), Not(Contains("RateAppDialog")));
        EXPECT_EQ(game.stored("ratedAppFlag") == "yes", rated);
        // Expects one call or an empty list, so a second opening of the store fails as well.
        EXPECT_EQ(game.takeBridgeCalls(), std::vector(rated ? 1 : 0, BridgeCall{"openURL", {kStorePage}}));
    }
}

}  // namespace
}  // namespace glyphora
