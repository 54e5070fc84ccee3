/*
 * Checks what a new profile is given, by platform and device language, and which of it stays fixed
 * on later starts. The device options are read when a start builds the device, so tests change
 * them first and then start. Further tests cover the theme chosen by a campaign name, the fallback
 * of texts and the scale for tall screens.
 */
#include "player/Lang.h"
#include "player/PlayerTest.h"
#include "player/ScreenFit.h"
#include "player/StoredFields.h"

namespace glyphora {
namespace {

using FirstRun = PlayerTest;

TEST_F(FirstRun, FollowsThePlatformAndTheDevicesLanguage) {
    using enum cst::TargetPlatform;
    using enum cst::DeviceLanguage;
    // The flag is expected for both the interface and the library. The suffix belongs to the save
    // keys and is empty for English.
    const struct {
        cst::TargetPlatform platform;
        cst::DeviceLanguage language;
        const char *coins, *flag, *suffix, *cancel;
    } cases[] = {{kAndroid, kEnglish, "400", "EN", "", "Cancel"},
                 {kIPhone, kFrench, "200", "FR", "FR", "Annuler"},
                 {kIPad, kGerman, "200", "GE", "GE", "#Annuler"},
                 {kDesktop, kOther, "200", "EN", "", "Cancel"}};
    for (const auto& each : cases) {
        // Each case gets a folder of its own, numbered by its place in the array. In a shared one
        // just the first case would be a first run.
        options.profile = profile / std::to_string(&each - cases);
        options.model = {each.platform, each.language};
        const SaveManager& save = start();

        expectStored({{"coin", each.coins},
                      {"curLanguageUIType", each.flag},
                      {"curLanguageLibType", each.flag},
                      {"curLanguageSaveType", each.suffix}});
        EXPECT_EQ(lang("LANG_CANCEL"), each.cancel);
        EXPECT_EQ(save._nSectionID, 100101);
        // Compares addresses, not contents: the settings in use are the second row itself on
        // iPhone and iPad, and on no other platform here.
        EXPECT_EQ(save._ADSInfo == &tables().TableADSInfo[1],
                  each.platform == kIPhone || each.platform == kIPad);
        EXPECT_THAT(device->diagnostics().missing(), IsEmpty());
    }
}

TEST_F(FirstRun, HappensOnce) {
    const SaveManager& first = start();
    // Copied because the next start destroys the managers, and with them the object behind
    // `first`.
    const int theme = first._nCurThemeID;
    EXPECT_TRUE(first._firstLanuchApp);
    EXPECT_EQ(first._nFirstStartUpTime, 0);
    EXPECT_THAT(theme, testing::AnyOf(1, 3));
    EXPECT_EQ(tableConstant().CONST_FREE_HINT_CLICK_VALID_COUNT, 6);
    EXPECT_FALSE(first.isDailyBonusActivated());
    expectStored(
        {{"sound", "open"}, {"star", "0"}, {"firstLunchDate", "20240515"}, {"hasRandomedTheme", "yes"}});

    // The device's language counts on the first run alone: the second start stays with English and
    // its keys without a suffix.
    options.model.language = cst::DeviceLanguage::kFrench;
    const SaveManager& second = startOn(20240516);
    EXPECT_FALSE(second._firstLanuchApp);
    EXPECT_EQ(second._nFirstStartUpTime, noonOf(20240515));
    EXPECT_EQ(second._nCurThemeID, theme);
    EXPECT_EQ(currentLibrary(), Language::EN);
    EXPECT_EQ(perLanguageKey("sectionID"), "sectionID");
}

TEST_F(FirstRun, TakesTheCampaignsThemeWhenItsArtIsThere) {
    SaveManager& save = start();
    save.saveCurThemeIDFormAdset("night_sky_2024");
    EXPECT_EQ(save._nCurThemeID, 2);
    save.saveCurThemeIDFormAdset("beach");
    // A name that yields no usable theme leaves the current one in place.
    EXPECT_EQ(save._nCurThemeID, 2);

    start().saveCurThemeIDFormAdset("forest");
    expectStored({{"curThemeID", "2"}});
}

using Texts = PlayerTest;

TEST_F(Texts, FallBackToEnglishAndThenToTheirKey) {
    start();
    switchTo(Language::GE);
    EXPECT_THAT(lang("LANG_WATCH_A_VIDEO_UNLOCK_THEME"), testing::StartsWith("You will get"));
    EXPECT_EQ(lang("LANG_NONSENSE"), "LANG_NONSENSE");
    // Falling back to English is not reported. Just the key that no language knows is.
    EXPECT_THAT(device->diagnostics().missing(), ElementsAre("text LANG_NONSENSE"));
}

using ScreenFit = PlayerTest;

TEST_F(ScreenFit, FollowsTheShapeOnlyOnADeviceWithANotch) {
    options.model.frame = {500, 1100};
    start();
    EXPECT_FLOAT_EQ(getAdaptationScale(), 0.9f);

    options.model.safeTop = 44;
    start();
    // The frame's height is 1100 / 500 = 2.2 times its width, which gives 2 / 2.2, about 0.91.
    // Without the safe area at the top the same frame got 0.9.
    EXPECT_FLOAT_EQ(getAdaptationScale(), 2 / 2.2f);
    EXPECT_EQ(getBannerAdHeight(), 0);
}

}  // namespace
}  // namespace glyphora
