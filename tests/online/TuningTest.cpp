/*
 * Feeds ad and coin settings to the game as encoded server replies and checks which values change,
 * which keep their defaults and how many are skipped. Each reply goes through a real request and
 * is settled before anything is read. The settings tables live as long as the test, so successive
 * replies add up, and later checks rely on what earlier replies left. A bad value is paired with a
 * good one in the same reply to show that the rest is still read.
 */
#include "ServerTest.h"
#include "core/StoredValues.h"
#include "online/RemoteTuning.h"

namespace glyphora {
namespace {

using enum kType::kADSPosition;
using testing::ElementsAre;
using testing::IsEmpty;
using wire::number;
using wire::text;

// Field numbers of the ad reply. They have gaps, so each is written out.
enum AdField {
    kChallengeSection = 4,
    kKaipingSwitch = 7,
    kReturnGameSwitch = 12,
    kRewardVideoOverLevel = 13,
    kRewardVideoTimes = 14,
    kShuffle = 20,
    kNormalSection = 24,
    kFreeHitSection = 25,
};
// Field numbers of the coin reply, counted on from 1, so that kChapterClear is 5. Inserting a name
// in the middle would shift those after it.
enum GoldField { kInitGold = 1, kVideoGold, kExtraWords, kDailyBonus, kChapterClear };

class Tuning : public ServerTest {
protected:
    void tuneAds(std::string body) {
        server.answer("/ads", {.body = std::move(body)});
        requestADSInfo();
        settle();
    }
    void tuneCoins(std::string body) {
        server.answer("/coins", {.body = std::move(body)});
        requestCoinInfo();
        settle();
    }
    std::vector<int> firstBonusDays() const {
        const auto& days = player.tables.TableDailyBonus;
        return {days[0].Coins, days[1].Coins, days[2].Coins, days[3].Coins};
    }
    // Counts over the whole test and not per reply, so callers compare it with a running total.
    long skipped() {
        return std::ranges::count_if(device.diagnostics().lines(), [](const std::string& line) {
            return line.find("skipped") != line.npos;
        });
    }

    // Bound once, when the fixture is built. Replies show up through it because they change this
    // same object.
    const AdSettings& ads = *save._ADSInfo;
    const Constants& constants = player.tables.TableConstant;
};

TEST_F(Tuning, APartialAdReplyKeepsTheOtherSettings) {
    tuneAds(number(kRewardVideoTimes, 3));
    EXPECT_EQ(constants.CONST_FREE_HINT_CLICK_VALID_COUNT, 3);
    EXPECT_EQ(ads.number(shuffleCount), 10);
    EXPECT_EQ(ads.text(clearLevelChallenge), "1,2,3,4,5");
    EXPECT_EQ(ads.texts(clearLevelNormal).size(), 3u);
    EXPECT_THAT(takeCalls(), IsEmpty());

    // The same steps as a language switch: the cache is cleared and the save is loaded anew, which
    // must not bring back the default of 6.
    save.clearCache();
    save.initLanguageInfo();
    save.loadSavings();
    EXPECT_EQ(constants.CONST_FREE_HINT_CLICK_VALID_COUNT, 3) << "a language switch keeps the tuning";
}

TEST_F(Tuning, SomeAdSettingsActAtOnce) {
    tuneAds(number(kFreeHitSection, 100305) + number(kKaipingSwitch, 7) + number(kRewardVideoOverLevel, 0) +
            number(kReturnGameSwitch, 1));
    // The reply carries one level, which is set for every library.
    for (Language library : kLanguages)
        EXPECT_EQ(constants.CONST_FREE_HINT_ACTIVED_SECTION_ID[library], 100305);
    EXPECT_EQ(findStr("kaiping"), "7");
    EXPECT_THAT(takeCalls(), ElementsAre("LoadRewardVideo()"));
}

TEST_F(Tuning, AMalformedAdSettingIsSkippedAlone) {
    // The repeated field makes up one list. The first two rules are sound, so the third alone
    // decides whether the list is taken.
    const auto rules = [](const std::string& third) {
        return text(kNormalSection, "{9,1,0}") + text(kNormalSection, "{9,2,0}") +
               text(kNormalSection, third);
    };
    // A copy, since the list behind `ads` could change during the loop.
    const std::vector<std::string> defaults = ads.texts(clearLevelNormal);
    int count = 0;
    for (const std::string& field :
         {rules("{9,0,0}"), rules("{9,2}"), rules("{9,2,0"), text(kNormalSection, "{9,1,0}"),
          text(kChallengeSection, "1,\"two\""), text(kRewardVideoTimes, "three")}) {
        // The shuffle count differs on every round, so a value left by the previous reply cannot
        // pass for this one's.
        tuneAds(field + number(kShuffle, ++count));
        EXPECT_EQ(ads.number(shuffleCount), count);
        EXPECT_EQ(skipped(), count);
    }
    // One bad rule costs the whole list: its two sound neighbours were not taken either.
    EXPECT_EQ(ads.texts(clearLevelNormal), defaults);
    EXPECT_EQ(ads.text(clearLevelChallenge), "1,2,3,4,5");
    EXPECT_EQ(constants.CONST_FREE_HINT_CLICK_VALID_COUNT, 6);

    tuneAds(rules("{9,3,1}"));
    EXPECT_THAT(ads.texts(clearLevelNormal), ElementsAre("{9,1,0}", "{9,2,0}", "{9,3,1}"));
}

TEST_F(Tuning, ACoinReplyReplacesWhatItNames) {
    tuneCoins(text(kDailyBonus, "{10,20}") + text(kVideoGold, "{}") + text(kChapterClear, "1,2"));
    // Two entries replace the first two days, and the other days keep 80 and 100.
    EXPECT_THAT(firstBonusDays(), ElementsAre(10, 20, 80, 100));
    // An empty list names nothing, so the range stays. It is not counted as malformed either.
    EXPECT_EQ(save._freeHintCoinNum, (CoinRange{40, 60}));
    EXPECT_EQ(save._initCoinNum, 400);

    // Zero is a valid starting sum. In "{[2]=7}" the index counts from 1, so it means the second
    // row and leaves the first at 50.
    tuneCoins(number(kInitGold, 0) + text(kVideoGold, "{5,5}") + text(kExtraWords, "{[2]=7}"));
    EXPECT_EQ(save._initCoinNum, 0);
    EXPECT_EQ(save._freeHintCoinNum, (CoinRange{5, 5}));
    EXPECT_EQ(player.tables.TableExtraWordsReward[0].Reward.coin, 50);
    EXPECT_EQ(player.tables.TableExtraWordsReward[1].Reward.coin, 7);
    EXPECT_EQ(skipped(), 0);
}

TEST_F(Tuning, AMalformedCoinValueIsSkippedAlone) {
    int count = 0;
    // A range needs exactly two numbers, the smaller first and none negative. The largest int is
    // refused as well, though it would fit the type.
    for (const std::string& field :
         {number(kInitGold, -1), text(kVideoGold, "{60,40}"), text(kVideoGold, "{-1,40}"),
          text(kVideoGold, "{40}"), text(kVideoGold, "{1,2,3}"), text(kVideoGold, "{1,1e999}"),
          text(kVideoGold, "{1,2147483647}"), text(kVideoGold, "40"), text(kDailyBonus, "{1,2"),
          text(kDailyBonus, "{[999]=1}")}) {
        tuneCoins(field + text(kExtraWords, "{" + std::to_string(++count) + "}"));
        EXPECT_EQ(player.tables.TableExtraWordsReward[0].Reward.coin, count);
        EXPECT_EQ(skipped(), count);
    }
    EXPECT_EQ(save._initCoinNum, 400);
    EXPECT_EQ(save._freeHintCoinNum, (CoinRange{40, 60}));

    tuneCoins(text(kDailyBonus, "{-5,\"many\",0.5,9}"));
    // Bonus days are judged one by one: the first three entries are unusable and leave 50, 60 and
    // 80, and the fourth still becomes 9.
    EXPECT_THAT(firstBonusDays(), ElementsAre(50, 60, 80, 9));
}

}  // namespace
}  // namespace glyphora
