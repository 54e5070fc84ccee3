/*
 * Checks the lines of the event log and their way to the server. One group sends them to a local
 * server and compares the bytes of the requests and the effect of the replies. The other creates a
 * game without a server and reads the lines through the observer that the game installs. A line
 * starts with fields common to the events, such as version, platform and player, and ends with the
 * event's own, so the order and number of commas are part of what is tested.
 */
#include "ServerTest.h"

namespace glyphora {
namespace {

using cst::TargetPlatform;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using EventLogServer = ServerTest;

TEST_F(EventLogServer, ReceivesAStartLineThatSaysNothingOfThePlayer) {
    // The id, the friend id and the language are set only to show that they do not appear: the
    // line has zeros for the player and the channel 1, where French would give 13.
    save.saveUID(77);
    save.saveFID("friend");
    save._strLanguageLibTypeFlag = Language::FR;
    online.emplace().start();
    settle();

    EXPECT_THAT(bodies("/log"),
                ElementsAre(wire::number(1, kNow) +
                            wire::text(2, "Start,1.4.6,1,1,0,pilot-device,0,0,0,0,0,0,0,0,")));
    EXPECT_EQ(server.requests("/switch").size(), 1u);
}

TEST_F(EventLogServer, ReceivesAHintAndItsCostInOneRequest) {
    // A hint writes two lines, its cost and its letter. They share one request, with a single time
    // and the text field repeated.
    eventLog().postHint(100, "É");
    settle();
    const std::vector<std::string> lines = takeLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(bodies("/log"),
                ElementsAre(wire::number(1, kNow) + wire::text(2, lines[0]) + wire::text(2, lines[1])));
}

TEST_F(EventLogServer, SetsTheServerClockWithASuccessfulReplyOnly) {
    const auto clockAfter = [this](support::Reply reply) {
        server.answer("/log", std::move(reply));
        // The choice of event does not matter; it is there to cause a request that receives the
        // prepared reply.
        eventLog().postSelectTheme(1);
        settle();
        return scene._nServerTime;
    };
    EXPECT_EQ(clockAfter({.body = wire::number(1, 200) + wire::number(2, 5000)}), 5000);
    // The clock already stands at 5000 from the reply above, so each of these has to leave it
    // alone: a refusal, a missing time, an impossibly large one and an unreadable body.
    EXPECT_EQ(clockAfter({.body = wire::number(1, 500) + wire::number(2, 6000)}), 5000);
    EXPECT_EQ(clockAfter({.body = wire::number(1, 200)}), 5000);
    EXPECT_EQ(clockAfter({.body = wire::number(1, 200) + wire::number(2, INT64_MAX)}), 5000);
    EXPECT_EQ(clockAfter(support::Reply::garbage()), 5000);
}

TEST(EventLines, CarryThePlayersState) {
    OnlineGame game;
    SaveManager& save = game.player.save;
    save.saveUID(77);
    save._nCurThemeID = 3;
    game.player.finance.setValueByFinanceType(kType::kFinance::kCoin, 200);
    eventLog().postReg();

    // The first line showed how unset values look: the friend id, the stars and both challenge ids
    // are written as 0. The second shows each of them filled in at its own place.
    save.saveFID("friend");
    save._nChallengeChapterID = 2;
    save._nChallengeSectionID = 202014;
    game.player.finance.setValueByFinanceType(kType::kFinance::kStar, 9);
    eventLog().postReg();

    EXPECT_THAT(game.takeLines(),
                ElementsAre("Reg,1.4.6,1,1,0,pilot-device,77,0,200,0,1,100101,0,0,,3",
                            "Reg,1.4.6,1,1,1,pilot-device,77,friend,200,9,1,100101,2,202014,,3"));
}

TEST(EventLines, NameTheChannelAndThePlatform) {
    // Each prefix is the channel followed by the platform. French adds a 3 to the channel, so 1
    // becomes 13 and 2 becomes 23, but the desktop's 0 stays 0.
    const std::tuple<TargetPlatform, std::string, std::string> cases[]{
        {TargetPlatform::kAndroid, "1,1,", "13,1,"},
        {TargetPlatform::kIPhone, "2,2,", "23,2,"},
        {TargetPlatform::kIPad, "2,3,", "23,3,"},
        {TargetPlatform::kDesktop, "0,0,", "0,0,"}};
    for (const auto& [platform, english, french] : cases) {
        OnlineGame game(platform);
        eventLog().postReg();
        game.player.save._strLanguageLibTypeFlag = Language::FR;
        eventLog().postReg();
        EXPECT_THAT(game.takeLines(),
                    ElementsAre(StartsWith("Reg,1.4.6," + english), StartsWith("Reg,1.4.6," + french)));
    }
}

TEST(EventLines, HaveTheCommasThatTheServerSplitsAt) {
    OnlineGame game;
    game.player.save._nCurThemeID = 3;
    // This id differs from that of the level in play, 100203, so the expected events show which of
    // the two each line uses. Only the welcome gift takes the saved one.
    game.player.save._nCurSectionID = 100105;
    EventLog& log = eventLog();

    log.postStartSection();
    // A level's start is reported only after a successful login.
    EXPECT_THAT(game.takeEvents(), IsEmpty()) << "no login has succeeded";
    game.player.run.loginReturn = true;

    log.postStartSection();
    log.postEndSection(42);
    log.postEndChallengeSection();
    log.postAddCoin(kType::kGetGoldType::extraword, 50);
    log.postWelcomeGift(68);
    // Without a letter, the line carries a fixed text in its place. Like the super hint, this call
    // writes a cost line before its own.
    log.postHint(80, std::nullopt);
    log.postSuperHint(200, "A");
    log.postExtraWord("OWL");
    log.postSearchWord("HOW");
    log.postSelectTheme(7);
    // The closing commas matter: they leave an empty last field, which AddCoin, SearchWord and
    // SelectTheme have and CostCoin does not.
    EXPECT_EQ(game.takeEvents(), (std::vector<std::string>{
                                     "StartSection|100203,3",
                                     "EndSection|100203,42,3",
                                     "EndChallengeSection|100203,2",
                                     "AddCoin|100203,5,50,",
                                     "AddCoin|100105,6,68,",
                                     "CostCoin|100203,1,80",
                                     "Hint|100203,letter count over limited!!!",
                                     "CostCoin|100203,1,200",
                                     "SuperHint|100203,A",
                                     "ExtraWord|100203,OWL",
                                     "SearchWord|100203,HOW,",
                                     "SelectTheme|7,",
                                 }));
}

}  // namespace
}  // namespace glyphora
