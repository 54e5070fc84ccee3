/*
 * Exercises CurlHttp against a server on the loopback interface: plain replies, failures, a
 * timeout, and callbacks that change the transfers. Callbacks run from poll() and not from send(),
 * so a test starts its transfers, keeps the returned handles and polls until the awaited state is
 * reached. The server's answers are set before the request that asks for them.
 */
#include <gmock/gmock.h>

#include "Polling.h"
#include "host/CurlHttp.h"
#include "pilot/TemporaryFolder.h"
#include "support/LoopbackServer.h"

namespace host {
namespace {

using namespace std::string_literals;
using platform::HttpRequest;
using platform::HttpResponse;
using support::Reply;

// A minute, so that a slow machine does not turn a test of something else into a timeout.
constexpr int kPatientMs = 60'000;

class Http : public testing::Test {
protected:
    HttpResponse fetch(HttpRequest request) {
        std::vector<HttpResponse> responses;
        // The handle is kept until the function ends, because dropping it would call off the
        // transfer together with its callback.
        const auto transfer = http.send(request, [&](const HttpResponse& got) { responses.push_back(got); });
        EXPECT_TRUE(responses.empty()) << "answered before any frame";
        EXPECT_TRUE(pollUntilIdle(http));
        EXPECT_EQ(responses.size(), 1u);
        // The expectation above does not stop the function, so at() throws if no answer came.
        return responses.at(0);
    }
    HttpResponse get(const std::string& url) { return fetch({.url = url, .timeoutMs = kPatientMs}); }

    support::LoopbackServer server;
    CurlHttp http;
};

TEST_F(Http, CarriesBytesHeadersAndStatusesUnchanged) {
    server.answerWith("/echo", [](const support::Request& request) { return Reply{202, request.body}; });
    const HttpResponse response = fetch({HttpRequest::Method::kPost,
                                         server.url("/echo"),
                                         {"Content-Type: application/x-test"},
                                         "a\0\xff"s,
                                         kPatientMs});
    EXPECT_EQ(response.status, 202);
    EXPECT_EQ(response.body, "a\0\xff"s);
    EXPECT_EQ(server.requests().at(0).contentType, "application/x-test");

    // The redirect is followed: the caller does not see the 302, and the 404 belongs to /nowhere,
    // for which no answer was set.
    server.answer("/moved", {.status = 302, .location = "/nowhere"});
    EXPECT_EQ(get(server.url("/moved")).status, 404);
}

TEST_F(Http, FailsWithoutABodyWhenNoGoodReplyCanCome) {
    const pilot::TemporaryFolder folder;
    // The file does exist, so a failure below means that the scheme was refused, both when asked
    // for directly and as the target of a redirect.
    const std::string file = "file://" + folder.write("secret", "secret");
    server.answer("/to-file", {.status = 302, .location = file});
    server.answer("/circle", {.status = 302, .location = "/circle"});
    server.answer("/cut", Reply::cutOff("0123456789"));
    server.answer("/huge", {.body = std::string(CurlHttp::kMaxReplyBytes + 1, 'x')});

    for (const std::string& url :
         {""s, "?"s, file, "ftp://127.0.0.1/"s, "http://127.0.0.1:1/"s, server.url("/to-file"),
          server.url("/circle"), server.url("/cut"), server.url("/huge")}) {
        const HttpResponse response = get(url);
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_TRUE(response.body.empty()) << url;
        EXPECT_NE(response.error, "") << url;
    }
}

TEST_F(Http, GivesUpOnASilentServerAndServesOthersMeanwhile) {
    server.answer("/silent", Reply::never());
    server.answer("/late", Reply::late("at last"));
    std::string late;
    const auto waiting = http.send({.url = server.url("/late"), .timeoutMs = kPatientMs},
                                   [&](const HttpResponse& response) { late = response.body; });
    std::optional<int> status;
    const auto hurried = http.send({.url = server.url("/silent"), .timeoutMs = 50},
                                   [&](const HttpResponse& response) { status = response.status; });

    // The late reply is held back until release(), so this wait can end only through the 50 ms
    // limit of the other transfer.
    ASSERT_TRUE(pollUntil(http, [&] { return status.has_value(); }));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(late, "");
    server.release();
    ASSERT_TRUE(pollUntilIdle(http));
    EXPECT_EQ(late, "at last");
}

TEST_F(Http, ACallbackMayDropAnyTransferAndStartAnother) {
    std::unique_ptr<platform::Transfer> first, second;
    std::vector<std::string> called;
    first = http.send({}, [&](const HttpResponse&) {
        second.reset();
        // The assignment destroys the transfer whose callback is running. The next line still uses
        // what the callback captured, so the callback itself has to outlive its transfer.
        first = http.send({}, [&](const HttpResponse&) { called.push_back("retry"); });
        called.push_back("first");
    });
    second = http.send({}, [&](const HttpResponse&) { called.push_back("second"); });

    // Two transfers were pending, yet one callback runs: the second was dropped in time, and the
    // retry started during this poll waits for the next one.
    http.poll();
    EXPECT_THAT(called, testing::ElementsAre("first"));
    http.poll();
    EXPECT_THAT(called, testing::ElementsAre("first", "retry"));
    EXPECT_FALSE(http.isBusy());
}

}  // namespace
}  // namespace host
