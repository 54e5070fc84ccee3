/*
 * Drives the theme picker through a running game: its order of themes, a change in the middle of a
 * level, a background unlocked by a video, the player's own picture, and gestures that must choose
 * nothing. The tests start at a level with a known stored theme, open the picker and tap rows by
 * name, then compare the stored values, the background's frame or the log with what should follow.
 * Waits between the steps matter, since the picker does not take a tap at once.
 */
#include "Picker.h"
#include "engine/Node.h"
#include "engine/SpriteFrames.h"
#include "host/Picture.h"

namespace glyphora {
namespace {

using support::Game;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

bool isThemeLoaded(int themeID) {
    return engine::SpriteFrames::getInstance().isLoaded("Theme" + std::to_string(themeID) + "Res1.plist");
}

std::string background(const pilot::Pilot& game) {
    return game.node("DesktopLayer/Sprite_bg").frame.value_or("");
}

TEST(ThemePicker, ListsTheThemesByPriority) {
    Game game = Game::atLevel(kLevel, withTheme(3));
    openPicker(game);
    std::vector<std::string> names;
    for (int row = 1; row <= 9; ++row) names.push_back(*game.node(themeRow(row) + "/Button_theme_2").text);
    EXPECT_THAT(names, ElementsAre("Spring", "Leisure", "Pet", "Starry Night", "Beach", "Sky", "Tiramisu",
                                   "Forest", "Mother's Day"));
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(ThemePicker, AChangeInMidLevelKeepsTheWordsAndReleasesTheOldSheets) {
    for (const bool challenge : {false, true}) {
        SCOPED_TRACE(challenge);
        Game game = Game::atLevel(kLevel, withTheme(3));
        if (challenge)
            game.gotoSession(kType::kSession::kCalendar)
                .wait(1)
                .tap("CalendarLayer/Button_play")
                .waitForSession()
                .wait(1)
                .closeDialogs();
        // A word is found first, so that the comparison of the words left covers a level in
        // progress and not a fresh one.
        game.spell(game.level()->left.front()).wait(3);
        const auto left = game.level()->left;

        openPicker(game).tap(themeRow(kBeachRow) + "/Button_theme_2").back().waitForSession().wait(0.5f);
        EXPECT_THAT(game.takeLog(), Contains(AllOf(StartsWith("SelectTheme,"), EndsWith(",5,"))));
        EXPECT_THAT(game.dialogs(), IsEmpty());
        EXPECT_EQ(background(game), "Theme5Res1/theme_desktop_bg_001.png");
        EXPECT_EQ(game.level()->left, left);
        EXPECT_FALSE(isThemeLoaded(3));
        EXPECT_THAT(game.missing(), IsEmpty());
    }
}

TEST(ThemePicker, AVideoUnlocksOneBackgroundForGood) {
    support::Player player = withTheme(3);
    // Both entries contain "9_2" as part of a longer text, so a plain search for it would wrongly
    // take background 2 of theme 9 for unlocked.
    player.stored.emplace_back("adUnlockInfo", ",19_2,9_20");
    Game game = Game::atLevel(kLevel, player);
    const std::string second = "ThemeSelectSubItemNode[2]";
    openPicker(game)
        .tap(themeRow(kPetRow) + "/Button_theme_2")
        .wait(1)
        .tap(second + "/Button_theme_1")
        .wait(1);
    game.tap("AlertDialog/Button_ok").wait(2);
    EXPECT_EQ(game.stored("adUnlockInfo"), ",19_2,9_20,9_2");
    EXPECT_EQ(game.stored("curThemeID"), "3") << "unlocking does not choose";
    EXPECT_TRUE(game.isVisible("ThemeSelectSubItemNode[3]/Button_bofang"))
        << "the first background, last in the tree";

    // After the unlocking, this second tap is the one that chooses, and the restart shows that the
    // choice was stored.
    game.tap(second + "/Button_theme_1").waitForSession();
    EXPECT_EQ(background(game.restart().resumeLevel()), "Theme9_2_Res1.png");
}

TEST(ThemePicker, ThePlayersPictureGoesToTheTappedThemeAndOutlastsARestartAndABadPick) {
    const pilot::TemporaryFolder files;
    Game game = Game::atLevel(kLevel, withTheme(3));
    const std::string plus = "ThemeSelectSubItemNode[1]/Button_theme_2";
    const std::string spring = themeRow(kSpringRow) + "/Button_theme_2";
    game.shot(files / "photo.png");
    // Spring is tapped again before the picture arrives, yet the picture must go to theme 1 and
    // not to theme 3, which is in force.
    openPicker(game).tap(spring).wait(1).tap(plus).tap(spring).wait(1);
    game.script().pickedImage = files / "photo.png";
    game.wait(2);
    EXPECT_EQ(game.stored("curThemeID"), "1");
    EXPECT_EQ(background(game), "upload_bg_image.txt");

    openPicker(game).tap(plus);
    // A file that is no picture leaves the picker open and the earlier background in place, after
    // a restart too.
    game.script().pickedImage = files.write("notes.png", "no picture");
    EXPECT_TRUE(game.wait(2).isOpen("ThemeSelectDialog"));
    game.restart().resumeLevel();
    EXPECT_EQ(background(game), "upload_bg_image.txt");
}

TEST(ThemePicker, AVeryLargePhotoIsScaledDownAndStillCoversTheScreen) {
    const pilot::TemporaryFolder files;
    // Scaled to a width of 2048 this picture would be about 205 high, so the sprite must be
    // enlarged to reach the screen's 1366.
    host::Picture{6000, 600, std::vector<platform::Color>(6000 * 600)}.savePng(files / "panorama.png");
    Game game = Game::atLevel(kLevel, withTheme(1));
    openPicker(game).tap("ThemeSelectSubItemNode[1]/Button_theme_2");
    game.script().pickedImage = files / "panorama.png";
    ASSERT_EQ(background(game.wait(2)), "upload_bg_image.txt");
    EXPECT_LE(pilot::nodeAt("DesktopLayer/Sprite_bg").getContentSize().width, 2048);
    EXPECT_NEAR(game.node("DesktopLayer/Sprite_bg").box.height, 1366, 1);
}

TEST(ThemePicker, ChoosesNothingForAnEarlyTapADragOrTheThemeInForce) {
    Game game = Game::atLevel(kLevel, withTheme(5));
    const std::string beach = themeRow(kBeachRow) + "/Button_theme_2";
    const std::string spring = themeRow(kSpringRow) + "/Button_theme_2";
    game.openSettings().tap("Button_theme").wait(0.45f).forgetEvents();
    // Spring is tapped 0.45 seconds after the button that opens the picker, too early to count;
    // the beach is theme 5, already in force.
    game.tap(spring).wait(1).tap(beach);
    const platform::Vec2 start = game.node(spring).box.center();
    // A slide of 30 counts as a drag and not as a tap.
    game.stroke({start, start + platform::Vec2{30, 0}}).wait(1);
    EXPECT_FALSE(game.isVisible("ThemeSelectSubItemNode"));
    EXPECT_THAT(game.takeLog(), IsEmpty());
    EXPECT_THAT(game.takeSounds(), ElementsAre("button1.mp3", "button1.mp3", "button1.mp3"));
}

}  // namespace
}  // namespace glyphora
