/*
 * Posts requests to a loopback server and checks how each one ends: with the reply's text, or with
 * nullopt when it fails. A test first sets what a path answers, then sends, then runs frames or
 * settles, because replies are handed over there and not inside the sending call. Held replies,
 * let go by release(), make the order of arrival a matter of the test and not of the network. The
 * last tests go through the account, log and switch requests and look at what these leave in the
 * save, the diagnostics and the store.
 */
#include "ServerTest.h"
#include "core/StoredValues.h"
#include "online/AccountService.h"
#include "online/RemoteSwitch.h"

namespace glyphora {
namespace {

using support::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

class Requests : public ServerTest {
protected:
    void post(const std::string& messageName, const std::string& url) {
        MessageChannel::getInstance().RequestConnect(
            "body", messageName, [this](const HttpSingleton::Reply& reply) { replies.push_back(reply); },
            url);
    }

    std::vector<HttpSingleton::Reply> replies;
};

TEST_F(Requests, SucceedWithAStatusFrom200To206) {
    const std::pair<int, bool> cases[]{{200, true},  {201, true},  {206, true}, {207, false},
                                       {304, false}, {404, false}, {500, false}};
    for (const auto& [status, succeeds] : cases) {
        // A 304 answer has no body in HTTP, so this one gets an empty text.
        server.answer("/any", {.status = status, .body = status == 304 ? "" : "reply"});
        post("Name", server.url("/any"));
        settle();
        // Emptying the list on every round ties each outcome to its own status, though all seven
        // posts share one name.
        EXPECT_THAT(std::exchange(replies, {}),
                    ElementsAre(succeeds ? HttpSingleton::Reply("reply") : std::nullopt))
            << status;
    }
    EXPECT_EQ(server.requests().front().contentType, "application/x-protobuf;charset=utf-8");
}

TEST_F(Requests, FailWithoutAnAddressOrAWholeReply) {
    server.answer("/cut", Reply::cutOff("half of this arrives"));
    post("One", "");
    post("Two", server.url("/cut"));
    // Even the post without an address reports its failure later, not from within the call.
    EXPECT_THAT(replies, IsEmpty());
    settle();
    EXPECT_THAT(replies, ElementsAre(std::nullopt, std::nullopt));
}

TEST_F(Requests, OfOneNameAllGetTheFirstReply) {
    server.answer("/slow", Reply::late("slow"));
    server.answer("/quick", {.body = "quick"});
    post("Name", server.url("/slow"));
    post("Other", server.url("/slow"));
    post("Name", server.url("/quick"));
    while (replies.empty()) frame();
    // Both requests called "Name" are answered by the quick path, including the one that was sent
    // to the slow path.
    EXPECT_THAT(replies, ElementsAre("quick", "quick"));

    server.release();
    settle();
    // Just one "slow" is added, for "Other". The late reply to the first "Name" request is not
    // handed over a second time.
    EXPECT_THAT(replies, ElementsAre("quick", "quick", "slow"));
}

TEST_F(Requests, ToAHangingServerLetFramesGoOnAndThenTimeOut) {
    server.answer("/hang", Reply::never());
    post("Name", server.url("/hang"));
    wait(1);
    EXPECT_THAT(replies, IsEmpty());
    EXPECT_THAT(ui.getLayers(), IsEmpty());

    settle();
    EXPECT_THAT(replies, ElementsAre(std::nullopt));
}

TEST_F(Requests, UnderWayAtShutdownAreDropped) {
    // Field 3 holds a nested message with 77 in its field 2. None of it may reach the save.
    server.answer("/account", Reply::late(wire::number(1, 200) + wire::text(3, wire::number(2, 77))));
    requestLogin();
    while (server.requests().empty()) frame();

    // The request has reached the server by now but its reply is still held, so the services go
    // away exactly while it is under way.
    online.reset();
    server.release();
    settle();
    EXPECT_EQ(save._nUid, 0);
}

TEST_F(Requests, AreEncodedByThePackagedSchemaWhenADownloadedOneIsDamaged) {
    online.emplace();
    // The damaged file has to be in place before start(), and the log line must still arrive in
    // readable form.
    profile.write("download/GameLog.pb", "not a schema");
    online->start();
    settle();
    EXPECT_TRUE(device.diagnostics().mentions("GameLog.pb: not a compiled message schema"));
    EXPECT_THAT(bodies("/log"), ElementsAre(testing::HasSubstr("Start,")));
}

using RemoteSwitch = ServerTest;

TEST_F(RemoteSwitch, IsTurnedOnByAnyReplyButZero) {
    // Zero is recognised by value, as " 0.0\n" shows, while text that is no number counts as on. A
    // failed request turns nothing on, whatever its body says.
    const std::pair<Reply, bool> cases[]{
        {{.body = "0"}, false}, {{.body = " 0.0\n"}, false}, {{.status = 500, .body = "1"}, false},
        {{.body = "1"}, true},  {{.body = "2"}, true},       {{.body = "yes"}, true}};
    for (const auto& [reply, turnsOn] : cases) {
        // The flag is cleared by hand because a reply of zero leaves it as it was.
        save._mainLayerShowPrince = false;
        server.answer("/switch", reply);
        requestRemoteSwitch();
        settle();
        EXPECT_EQ(save._mainLayerShowPrince, turnsOn) << reply.body;
    }
    EXPECT_EQ(server.requests().front().method, "GET");
    EXPECT_EQ(server.requests().front().target, "/switch?");

    server.answer("/switch", {.body = "0"});
    requestRemoteSwitch();
    settle();
    EXPECT_TRUE(save._mainLayerShowPrince);
    EXPECT_EQ(findStr("mainLayerShowPrince"), "true");
}

}  // namespace
}  // namespace glyphora
