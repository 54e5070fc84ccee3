/*
 * Checks scroll lists, swiped pages and the web view that shows pages as plain text. The Scrolling
 * fixture builds a list with one row, and the tests feed it drags, wheel turns and waiting time,
 * then read offsets and the log. The reader of web pages is also tested alone, on strings. Loads
 * from the loopback server move on only while the test polls the HTTP service.
 */
#include <thread>

#include "Stage.h"
#include "engine/PageView.h"
#include "engine/Text.h"
#include "engine/WebView.h"
#include "support/LoopbackServer.h"

namespace engine {
namespace {

class Scrolling : public Stage {
protected:
    ScrollView& showList() {
        // The content is 2600 high in a window of 600, so offsets run from 0 to 2000. The row's
        // centre lies 300 below the top, exactly in the middle of the window, where the drags
        // begin.
        show(R"(<scroll name="list" size="400 600" inner-height="2600">
                  <button name="row" size="400 500" from="top" at="0 -300"/>
                </scroll>)");
        node<Widget>("row").onClick(noting("click"));
        node<Widget>("row").yieldToDrags(15);
        return node<ScrollView>("list");
    }
};

TEST_F(Scrolling, ARowTakesATapAndLeavesADragToTheList) {
    ScrollView& list = showList();
    // A movement of 15 is still within the row's allowance and counts as a click. The rest of a
    // second before letting go keeps the list from coasting.
    drag({0, 15}, 1);
    EXPECT_EQ(log, Log{"click"});
    // Back to the top, so that the next drag is measured from a known place.
    list.jumpToPercentVertical(0);
    drag({0, 120}, 1);
    wait(1);
    EXPECT_EQ(log, Log{"click"});
    EXPECT_NEAR(node<Node>("row").getWorldPosition().y, kMiddle.y + 120, 1);
}

TEST_F(Scrolling, AFlingCoastsOnAndComesToRestWithinTheEnds) {
    ScrollView& list = showList();
    drag({0, 120});
    wait(4);
    // The finger itself covered 120, so the remainder must come from coasting.
    EXPECT_GT(list.getOffset(), 400);

    list.jumpToPercentVertical(95);
    drag({0, 280});
    // The drag starts at 95 percent, which is 1900, and would reach 2180 if the list followed the
    // finger fully. Less than 2150 shows that it resists beyond its end, before it springs back to
    // 2000.
    EXPECT_THAT(list.getOffset(), testing::AllOf(testing::Gt(2000), testing::Lt(2150)));
    wait(2);
    EXPECT_EQ(list.getOffset(), 2000);
}

TEST_F(Scrolling, ATapOnACoastingListOnlyStopsIt) {
    ScrollView& list = showList();
    drag({0, 120});
    wait(0.05f);
    // This press lands on a moving list and is used up in stopping it, so the row gets no click.
    // The same press on the resting list below does click.
    drag({0, 0}, 0.1f);
    const float caught = list.getOffset();
    wait(1);
    EXPECT_EQ(list.getOffset(), caught);
    EXPECT_EQ(log, Log{});
    drag({0, 0}, 0.1f);
    EXPECT_EQ(log, Log{"click"});
}

TEST_F(Scrolling, GoesToAPercentageFollowsTheWheelAndSurvivesShrinking) {
    ScrollView& list = showList();
    // A target of 130 percent is held to the end, 2000.
    list.scrollToPercentVertical(130, 0.5f);
    wait(0.25f);
    EXPECT_THAT(list.getOffset(), testing::AllOf(testing::Gt(1000), testing::Lt(2000)));
    wait(0.5f);
    EXPECT_EQ(list.getOffset(), 2000);

    // The corner lies outside the list, so these five notches must not count. The two in the
    // middle move it by 110 each, from 2000 to 1780.
    director.input().wheel({}, 5);
    director.input().wheel(kMiddle, 1);
    director.input().wheel(kMiddle, 1);
    wait(1);
    EXPECT_EQ(list.getOffset(), 1780);

    // Content smaller than the window is widened to fill it, and the offset has to return into the
    // new range.
    list.setInnerContainerSize({0, 40});
    EXPECT_EQ(list.contentHolder().getWorldBox(), list.getWorldBox());
}

TEST_F(Scrolling, PagesTurnOneAtATimeAndReportOnlySwipes) {
    show(R"(<pages name="book" size="400 300">
              <panel name="a" size="400 300"/><node name="b"/><node name="c"/><node name="d"/>
            </pages>)");
    auto& book = node<PageView>("book");
    // The order given here replaces that of the layout, and b, which is left out, gets hidden.
    book.setPages({scene.find("c"), scene.find("a"), scene.find("d")});
    book.onPageChanged([&](int page) { log.push_back(std::to_string(page)); });
    EXPECT_FALSE(node<Node>("b").isVisible());

    // The first swipe goes back from the first page and finds none. The second is short and rests
    // before release, so the page returns. The third goes on by one page, from c to a, and is the
    // only one to be reported.
    for (const auto& [way, pause] : {std::pair{150.f, 0.f}, {-60.f, 1.f}, {-380.f, 0.f}}) {
        drag({way, 0}, pause);
        wait(1);
    }
    EXPECT_EQ(node<Node>("a").getWorldBox(), book.getWorldBox());
    // Page 9 is held to the last one. A turn made by code is not reported, so the log keeps its
    // single entry.
    book.scrollToPage(9);
    wait(1);
    EXPECT_EQ(node<Node>("d").getWorldPosition(), kMiddle);
    EXPECT_EQ(log, Log{"1"});
}

TEST(WebPages, AreReadAsHeadingsAndParagraphs) {
    // The title, navigation and script are dropped, entities are decoded, and a line break or a
    // run of blanks becomes one space. List items end without closing tags.
    const std::vector<WebParagraph> expected{{"café", true}, {"A small restaurant & bar."}, {"one"}, {"two"}};
    EXPECT_EQ(readWebPage("<title>no</title><nav>no</nav><h1>caf&eacute;</h1><script>no()</script>"
                          "<p> A <b>small</b>\n restaurant<br>&amp; bar. <ul><li>one<li>two"),
              expected);
}

TEST(WebPages, OfAnySizeGiveABoundedText) {
    // The first piece nests ever deeper and the second is one endless paragraph, so both depth and
    // length need a bound.
    for (const std::string piece : {"<div>deep", "word "}) {
        std::string html;
        while (html.size() < 2'000'000) html += piece;
        std::size_t bytes = 0;
        for (const WebParagraph& paragraph : readWebPage(html)) bytes += paragraph.text.size();
        EXPECT_THAT(bytes, testing::AllOf(testing::Gt(100u), testing::Lt(20'000u))) << piece;
    }
}

TEST_F(Scrolling, AWebViewShowsThePageLastAskedForOrSaysThatItCannot) {
    support::LoopbackServer server;
    server.answer("/old", {.body = "<p>old"});
    server.answer("/new", {.body = "<p>new"});
    server.answer("/broken", {.status = 500, .body = "<p>stack trace"});
    show(R"(<web name="web" size="400 300"/>)");
    auto& web = node<WebView>("web");
    web.setFailureText("Sorry");
    web.onLoaded([&](bool succeeded) { log.push_back(succeeded ? "loaded" : "failed"); });
    const auto textAfterLoading = [&](const std::string& path) {
        web.loadURL(server.url(path));
        for (; web.isLoading(); std::this_thread::yield()) services.http.poll();
        // Follows first children down to a leaf, which must be a text: the cast to a reference
        // throws for any other node.
        const Node* first = &web;
        while (!first->getChildren().empty()) first = first->getChildren().front().get();
        return dynamic_cast<const Text&>(*first).getString();
    };
    // Nothing is polled before the next address is asked for, so this load is overtaken. It must
    // neither show its text nor report to the callback.
    web.loadURL(server.url("/old"));
    EXPECT_EQ(textAfterLoading("/new"), "new");
    // An answer with status 500 has a body too, but the failure text is shown in its place.
    EXPECT_EQ(textAfterLoading("/broken"), "Sorry");
    EXPECT_EQ(log, (Log{"loaded", "failed"}));
}

}  // namespace
}  // namespace engine
