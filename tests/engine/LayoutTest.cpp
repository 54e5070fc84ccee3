/*
 * Checks what layout files turn into: placed and styled nodes, timed animations with events, and
 * error messages. Most tests hand XML to show, which stores it as a download and loads it as a
 * View, then find nodes by path or read the log. Faulty layouts must come out empty with a line in
 * the diagnostics, and damaged downloads must give way to the packaged files.
 */
#include "Stage.h"
#include "engine/Particles.h"
#include "engine/Skeleton.h"
#include "engine/Text.h"

namespace engine {
namespace {

using LayoutFiles = Stage;

// The events are listed out of order on purpose, as they must be given by time. The track's values
// are added to the node's own x of 10.
constexpr const char* kTimeline = R"(
    <node name="dot" at="10 0"/>
    <animation name="run">
      <track node="dot" x="0 0; 1 100"/>
      <event at="1" text="finish"/><event at="0" text="start"/><event at="0.5" text="sound"/>
    </animation>
    <animation name="rest"><event at="0.1" text="resting"/></animation>)";

TEST_F(LayoutFiles, PlaceStyleAndIncludeTheirNodes) {
    // The title given here is a default, which the include below replaces.
    download("Card.xml", R"(<layout title="none">
        <panel size="200 100"><text name="title" text="${title}!" from="top" at="0 -10"/></panel></layout>)");
    show(R"(<style name="faint" opacity="100" rotation="45"/>
            <include file="Card" name="card" title="Hello" from="bottom-left" at="100 50">
              <node name="extra" style="faint" rotation="5"/>
            </include>)");
    EXPECT_EQ(node<Text>("card/title").getString(), "Hello!");
    // The card's centre is at 100, 50 and its top edge 50 higher, so a text 10 below that edge
    // stands at a height of 90.
    EXPECT_EQ(node<Text>("card/title").getWorldPosition(), (Vec2{100, 90}));
    EXPECT_EQ(node<Node>("card/extra").getOpacity(), 100);
    // The node's own attribute outranks the 45 of its style, while the opacity still comes from
    // the style.
    EXPECT_EQ(node<Node>("card/extra").getRotation(), 5);
}

TEST_F(LayoutFiles, GiveEveryFrameEventOnceHoweverLongAFrameTakes) {
    View& view = show(kTimeline);
    view.setFrameEventCallback([&](const std::string& text) { log.push_back(text); });
    view.play("run", true);
    // One tick spans two whole rounds and a quarter, so both full sets of events are due, then the
    // start of the third. The track stands at 25, which with the node's own 10 makes 35.
    director.tick(2.25f);
    EXPECT_EQ(log, (Log{"start", "sound", "finish", "start", "sound", "finish", "start"}));
    EXPECT_NEAR(node<Node>("dot").getPosition().x, 35, 0.01);

    log.clear();
    view.play("run");
    wait(3);
    EXPECT_EQ(log, (Log{"start", "sound", "finish"}));
    // Played once, the animation holds its last key after the end: 10 + 100.
    EXPECT_EQ(node<Node>("dot").getPosition().x, 110);
}

TEST_F(LayoutFiles, DropTheRestOfAnAnimationThatAnEventReplacesOrRemoves) {
    View& view = show(kTimeline);
    view.setFrameEventCallback([&](const std::string& text) {
        log.push_back(text);
        // The tick of 5 s has already passed the time of "finish" when the callback switches
        // animations, so the events still due from the old one must be dropped.
        if (text == "sound") view.play("rest", true);
        // The view goes away while it is giving an event, and the second tick shows that nothing
        // of it runs on.
        if (text == "resting") view.removeFromParent();
    });
    view.play("run");
    director.tick(5);
    director.tick(5);
    EXPECT_EQ(log, (Log{"start", "sound", "resting"}));
}

TEST_F(LayoutFiles, NameTheFileAndLineOfAFault) {
    const std::pair<const char*, const char*> kFaults[] = {
        {"<node></sprite>", "mismatch"},
        {"<nod/>", "<nod>"},
        {R"(<node opacty="3"/>)", "opacty"},
        {R"(<node at="1 two"/>)", "at must be"},
        {R"(<color color="#12"/>)", "#RRGGBB"},
        {R"(<node style="none"/>)", "no style"},
        {R"(<include file="Nowhere"/>)", "Nowhere.xml"},
        {R"(<animation><track node="ghost" x="0 1"/></animation>)", "ghost"},
        {R"(<node><loop x="1 0; 0 1"/></node>)", "x must be keys"},
    };
    for (const auto& [fault, message] : kFaults) {
        const View& view = show(std::string("<node/>\n\n") + fault);
        EXPECT_TRUE(view.getChildren().empty()) << fault;
        ASSERT_FALSE(diagnostics.lines().empty());
        EXPECT_THAT(
            diagnostics.lines().back(),
            testing::AllOf(testing::HasSubstr(view.getName() + ".xml:3: "), testing::HasSubstr(message)));
    }
}

// Each level would load the next without end, so loading relies on a limit to the depth.
TEST_F(LayoutFiles, CannotIncludeThemselves) {
    download("Circle.xml", R"(<layout><include file="Circle"/></layout>)");
    EXPECT_TRUE(View::load("Circle")->getChildren().empty());
    EXPECT_TRUE(diagnostics.mentions("too deep"));
}

using Downloads = Stage;

TEST_F(Downloads, ThatAreMalformedGiveWayToThePackagedFiles) {
    const Log names{"CommonRes1.plist", "Spinner.xml", "boy.json", "zjm_gold_ptc.plist"};
    for (const std::string& name : names) download(name, "<plist><dict");
    // The stage has already loaded this sheet from the package. It has to be removed first, or
    // adding it might not read the damaged download.
    SpriteFrames::getInstance().removeSheet("CommonRes1.plist");
    SpriteFrames::getInstance().addSheet("CommonRes1.plist");

    EXPECT_TRUE(SpriteFrames::getInstance().contains("CommonRes1/coin.png"));
    EXPECT_FALSE(View::load("Spinner")->getChildren().empty());
    EXPECT_GT(Skeleton("boy").getFigureBox().height, 0);
    EXPECT_TRUE(Particles("zjm_gold_ptc.plist").isActive());
    for (const std::string& name : names) EXPECT_TRUE(diagnostics.mentions("download/" + name)) << name;
}

}  // namespace
}  // namespace engine
