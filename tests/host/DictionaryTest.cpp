/*
 * Asks the device's own HTTP service for dictionary pages and checks their HTML. Each test goes
 * through page(), which sends one request and shows that the answer comes with poll() and not
 * before.
 */
#include <gmock/gmock.h>

#include "pilot/Device.h"
#include "pilot/TemporaryFolder.h"
#include "platform/Network.h"

namespace host {
namespace {

using namespace testing;

class Dictionary : public Test {
protected:
    std::string page(const std::string& word) {
        platform::Http& http = device.services().http;
        platform::HttpResponse response;
        // The callback writes to the local response, so both must last until poll() has delivered
        // it.
        const auto transfer = http.send({.url = "/browse/" + word}, [&](const auto& got) { response = got; });
        EXPECT_EQ(response.status, 0) << "answered before any frame";
        http.poll();
        EXPECT_EQ(response.status, 200) << response.error;
        return response.body;
    }

    pilot::TemporaryFolder profile;
    pilot::Device device{{.profile = profile.path()}};
};

TEST_F(Dictionary, DefinesAnAnswerByItsBaseWordWithTheCommonestUseFirst) {
    // "%41" is an escaped A, so the word must be unescaped before it is looked up.
    EXPECT_THAT(page("C%41T"), HasSubstr("<h1>CAT</h1>\n<h2>noun</h2>\n<p>1. feline mammal"));
    EXPECT_THAT(page("CATS"), HasSubstr("</h1>\n<h2>noun (cat)</h2>\n<p>1. feline mammal"));
    EXPECT_THAT(page("WHO"), HasSubstr("<h2>pronoun</h2>"));
    EXPECT_THAT(page("WAS"), HasSubstr("</h1>\n<h2>verb (be)</h2>"));
    // Taking off "ed" would give "hop"; the right base is "hope".
    EXPECT_THAT(page("HOPED"), AllOf(HasSubstr("verb (hope)"), Not(HasSubstr("(hop)"))));
    EXPECT_THAT(page("BED"), Not(HasSubstr("(be)")));
}

TEST_F(Dictionary, LeavesOutOffensiveSenses) {
    EXPECT_THAT(page("SPADE"), AllOf(HasSubstr("shovel"), Not(HasSubstr("offensive"))));
    EXPECT_THAT(page("BED"), Not(HasSubstr("sexual")));
}

TEST_F(Dictionary, SaysPlainlyThatAWordHasNoEntry) {
    // Covers an unknown word, an empty one, broken escapes and an escaped tab.
    for (const char* word : {"QZX", "", "%", "%zz", "cat%09cat"}) {
        EXPECT_THAT(page(word), HasSubstr("no entry")) << word;
    }
    // The unescaped "<b>" must be escaped again for HTML, or it would become markup in the page.
    EXPECT_THAT(page("%3Cb%3E"), HasSubstr("<h1>&lt;b&gt;</h1>"));
}

}  // namespace
}  // namespace host
