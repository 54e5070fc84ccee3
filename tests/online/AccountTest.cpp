/*
 * Tests the two requests that carry the player's account, the login and the periodic sync, against
 * a local server. Each helper prepares the reply, sends the request and waits for the answer,
 * after which the tests look at the saved id, the event lines and the requests received. The act
 * in the reply decides much of the outcome: whether the player is registered, whether syncs
 * follow, and whether a stored id is replaced.
 */
#include "ServerTest.h"
#include "core/StoredValues.h"
#include "online/AccountService.h"

namespace glyphora {
namespace {

using kType::kNetAct;
using support::Reply;
using testing::ElementsAre;
using testing::IsEmpty;
using wire::number;
using wire::text;

constexpr std::int64_t kServerTime = 1'900'000'000;

Reply result(kNetAct act, std::int64_t uid, const std::string& version = "0", int code = 200) {
    return {.body = number(1, code) + number(2, kServerTime) +
                    text(3, number(1, static_cast<int>(act)) + number(2, uid) + text(4, version))};
}

std::string gameInfo(std::int64_t uid, const std::string& fid, int act) {
    // The last field tells a first login (0) from a login with a known id or a sync (1).
    return number(1, uid) + text(2, fid) + text(3, "1.4.6") + number(4, OnlineGame::kNow) + number(5, act);
}

class Account : public ServerTest {
protected:
    // The theme ends many of the event lines, which is why the expected events finish in ",3".
    Account() { save._nCurThemeID = 3; }

    void login(Reply reply) {
        server.answer("/account", std::move(reply));
        requestLogin();
        settle();
    }
    void sync(Reply reply) {
        server.answer("/account", std::move(reply));
        sendGameDate();
        settle();
    }
    std::size_t requestsIn(float seconds) {
        // Only the growth in the number of requests is returned, so those of earlier steps do not
        // count.
        const std::size_t before = bodies("/account").size();
        wait(seconds);
        settle();
        return bodies("/account").size() - before;
    }
};

TEST_F(Account, AFirstLoginRegistersThePlayerAndAsksForTheTunings) {
    // The id is larger than 32 bits can hold, so a narrower type anywhere between reply, storage
    // and request would change it.
    constexpr std::int64_t kUid = 5'000'000'000;
    login(result(kNetAct::getUid, kUid));

    EXPECT_THAT(bodies("/account"), ElementsAre(gameInfo(0, "0", 0)));
    EXPECT_EQ(findStr("uid"), "5000000000");
    EXPECT_TRUE(player.run.loginReturn);
    EXPECT_THAT(takeEvents(), ElementsAre("Reg|,3", "Login|,3", "StartSection|100101,3", "ClickNotify|0"));
    // The four events above travel in a single request.
    EXPECT_EQ(bodies("/log").size(), 1u);
    EXPECT_THAT(bodies("/ads"), ElementsAre(text(1, "") + number(2, kUid) + text(3, "1.4.6")));
    EXPECT_THAT(bodies("/coins"), ElementsAre(text(1, "") + text(2, "1.4.6")));
    // A login that registers the player starts no periodic sync; one answered with sycnData does,
    // as the next test shows.
    EXPECT_EQ(requestsIn(61), 0u);
}

TEST_F(Account, ALaterLoginStartsOneSyncEveryThirtySeconds) {
    save.saveUID(77);
    save.saveFID("friend");
    login(result(kNetAct::sycnData, 77));
    EXPECT_THAT(bodies("/account"), ElementsAre(gameInfo(77, "friend", 1)));
    EXPECT_THAT(takeEvents(), ElementsAre("Login|,3", "StartSection|100101,3", "ClickNotify|0"));

    EXPECT_EQ(requestsIn(29.5f), 0u);
    // 29.5 + 1 seconds pass the 30-second mark once.
    EXPECT_EQ(requestsIn(1), 1u);

    login(result(kNetAct::sycnData, 77));
    // The last sync was half a second ago, so a period that simply ran on would end after 29.5
    // seconds and be noticed here. The 60 seconds after it contain the syncs at 30 and 60.
    EXPECT_EQ(requestsIn(29.9f), 0u) << "a login starts the period over";
    EXPECT_EQ(requestsIn(60), 2u);

    online.reset();
    EXPECT_EQ(requestsIn(31), 0u);
}

TEST_F(Account, ALoginLearnsOfANewerVersion) {
    // Neither "0", an empty text nor the running version counts as newer. The newer one comes last
    // because all rounds share one save.
    for (const std::string version : {"0", "", "1.4.6", "1.5.0"}) {
        login(result(kNetAct::sycnData, 77, version));
        EXPECT_EQ(save._bHasNewVersion, version == "1.5.0") << version;
        EXPECT_EQ(save._bShowVersionTip, version == "1.5.0") << version;
    }
}

TEST_F(Account, ALoginTakesTheIdThatTheServerHolds) {
    save.saveUID(77);
    login(result(kNetAct::getServerData, 88));
    EXPECT_EQ(save._nUid, 88);
}

TEST_F(Account, AFailedLoginChangesNothing) {
    for (const Reply& reply :
         {result(kNetAct::getUid, 77, "0", 403), Reply{.status = 500}, Reply::garbage(), Reply{}}) {
        login(reply);
    }
    EXPECT_EQ(save._nUid, 0);
    EXPECT_FALSE(player.run.loginReturn);
    // Four logins make four requests in all: a failure is not retried, and no log, ads or coins
    // request follows it.
    EXPECT_EQ(server.requests().size(), 4u);
    EXPECT_TRUE(device.diagnostics().mentions("net code error = 403"));
}

TEST_F(Account, ASyncFillsInAMissingIdAndReplacesOneOnlyWhenIssued) {
    save.saveFID("friend");
    sync(result(kNetAct::sycnData, 77));
    sync(result(kNetAct::sycnData, 88));
    // A sync sends an empty friend id even though one is saved. The first reply fills in the
    // missing id 77; the second offers 88 with the same act and is ignored, whereas getUid below
    // does replace it.
    EXPECT_THAT(bodies("/account"), ElementsAre(gameInfo(0, "", 1), gameInfo(77, "", 1)));
    EXPECT_EQ(save._nUid, 77);
    EXPECT_THAT(takeEvents(), IsEmpty());

    sync(result(kNetAct::getUid, 99));
    EXPECT_EQ(save._nUid, 99);
    EXPECT_THAT(takeEvents(), ElementsAre("Reg|,3"));
}

TEST_F(Account, ARefusedSyncStillSetsTheServerClock) {
    sync(result(kNetAct::getUid, 77, "0", 500));
    // The time is taken from the reply even when its code is a refusal. A reply to the event log,
    // in contrast, sets the clock only with code 200.
    EXPECT_EQ(scene._nServerTime, kServerTime);
    EXPECT_EQ(save._nUid, 0);
}

TEST_F(Account, AReplyWithoutAnIdNeverErasesTheStoredOne) {
    save.saveUID(77);
    // The id is missing, zero or negative here, and each reply is tried as a sync and as a login.
    for (const Reply& reply :
         {Reply{.body = number(1, 200)}, result(kNetAct::getUid, 0), result(kNetAct::getServerData, -1)}) {
        sync(reply);
        login(reply);
    }
    EXPECT_EQ(findStr("uid"), "77");
    EXPECT_THAT(takeEvents(), testing::Not(testing::Contains("Reg|,3")));
}

}  // namespace
}  // namespace glyphora
