/*
 * Checks the game's tables as a running device loads them, from the packaged data and from
 * downloaded replacements. A test first writes its downloads, then constructs Tables, which does
 * the reading, and compares rows with known values. Faults show up as lines in the device's
 * diagnostics, while the packaged values stay in use.
 */
#include <gmock/gmock.h>

#include "data/Tables.h"
#include "pilot/TemporaryFolder.h"
#include "support/RunningDevice.h"

namespace glyphora {
namespace {

struct GameTables : testing::Test {
    /// Puts the packaged table into the download folder, with the first `from` replaced.
    void download(const std::string& name, const std::string& from, const std::string& to) {
        // The text must contain `from`: otherwise find gives npos and replace throws
        // std::out_of_range, which fails the test instead of leaving an unchanged download.
        std::string text = engine::Files::read(device.resourceFolder() + "/data/" + name);
        profile.write("download/" + name, text.replace(text.find(from), from.size(), to));
    }

    // Declared before the device, which takes its path, so the folder also outlives the device on
    // destruction.
    pilot::TemporaryFolder profile;
    support::RunningDevice device{{.profile = profile.path()}};
};

TEST_F(GameTables, AreReadIntoTheirRows) {
    const Tables loaded;

    EXPECT_THAT(device.diagnostics().lines(), testing::IsEmpty());
    EXPECT_EQ(loaded.TableDailyBonus.size() % 7, 0u) << "the bonus shows whole weeks";
    EXPECT_EQ(rowAt(loaded.TableDailyBonus, 8)->Coins, 80);
    // A row number that the table lacks gives null, not a neighbouring row.
    EXPECT_EQ(rowAt(loaded.TableExtraWordsReward, 2001), nullptr);
    EXPECT_EQ(valueByPlatform(rowAt(loaded.TablePushGift, 7)->Coins), 188);
    EXPECT_EQ(loaded.TableConstant.CONST_EXTRA_WORD_ACTIVED_SECTION_ID.FR, 100305);
    // The value has twelve digits and exceeds 32 bits, so a narrower field would cut it short.
    EXPECT_EQ(loaded.TableConstant.CONST_HINT_COIN_COST_DISCOUNT_INFOS.at(0).finish, 200012262359);
    EXPECT_EQ(loaded.TableADSInfo[0].number(kType::kADSPosition::shuffleCount), 10);
    EXPECT_EQ(loaded.TableADSInfo[0].texts(kType::kADSPosition::clearLevelNormal).size(), 3u);
    EXPECT_THAT(themeInfo(9).AdUnlock, testing::ElementsAre(1, 2));
    EXPECT_EQ(themeInfo(4).LineInfo.color, (platform::Color{123, 220, 158, 255}));
}

TEST_F(GameTables, EveryTextHasEnglishAndFrench) {
    const Tables loaded;
    for (const auto& [key, text] : loaded.TableLanguage)
        EXPECT_FALSE(text.EN.empty() || text.FR.empty()) << key;
}

TEST_F(GameTables, ADownloadedCopyReplacesThePackagedOne) {
    download("TableThemesInfo.json", "Spring", "Blossom");
    const Tables loaded;
    EXPECT_EQ(themeInfo(1).Name.EN, "Blossom");
}

TEST_F(GameTables, AMalformedDownloadIsNamedAndPassedOver) {
    // The third theme gets a number out of sequence, and the complaint is expected to name row 3,
    // the place where it stands.
    download("TableThemesInfo.json", R"("ID":3)", R"("ID":12)");
    // The closing quote belongs to the pattern so that a longer key with the same beginning, such
    // as CONST_HINT_COIN_COST_DISCOUNT_INFOS, cannot match.
    download("TableConstant.json", "CONST_HINT_COIN_COST\"", "RENAMED\"");
    // This is valid JSON whose one record has no fields, whereas the next download is not JSON at
    // all.
    profile.write("download/TableADSInfo.json", "[{}]");
    profile.write("download/TableLanguage.json", "<html>");

    const Tables loaded;

    // The packaged values must be back in full: theme 3 under its own number, the constant under
    // its own name, and two advertising rows.
    EXPECT_EQ(themeInfo(3).ID, 3);
    EXPECT_EQ(loaded.TableConstant.CONST_HINT_COIN_COST, 100);
    EXPECT_EQ(loaded.TableADSInfo.size(), 2u);
    for (const char* line :
         {"TableThemesInfo.json: row 3", "TableConstant.json: there is no row CONST_HINT_COIN_COST",
          "TableADSInfo.json: row 2", "TableLanguage.json"}) {
        EXPECT_TRUE(device.diagnostics().mentions(line)) << line;
    }
}

}  // namespace
}  // namespace glyphora
