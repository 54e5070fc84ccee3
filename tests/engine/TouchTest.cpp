/*
 * Checks which widgets receive a touch, when it counts as a click, and where typed text goes. The
 * Touches fixture makes widgets note their touch events under their names, and the tests press,
 * move and release at chosen points. The order of the log entries is the order in which the
 * widgets were asked. Touches start in the middle of the screen unless a point is given.
 */
#include "Stage.h"
#include "engine/Button.h"
#include "engine/TextField.h"

namespace engine {
namespace {

class Touches : public Stage {
protected:
    /// The widget notes each of its touch events under its name.
    Widget& watch(const std::string& name) {
        auto& widget = node<Widget>(name);
        widget.addTouchEventListener([this, name](TouchEvent event) {
            // Indexed by the value of the event, so the words must keep the order of TouchEvent.
            constexpr const char* kEvents[] = {" began", " moved", " ended", " cancelled"};
            log.push_back(name + kEvents[static_cast<int>(event)]);
        });
        return widget;
    }
};

TEST_F(Touches, GoFromFrontToBackUntilOneSwallows) {
    show(R"(<panel name="top" size="99 99" z="1"/>
            <panel name="covered" size="99 99"/>
            <panel name="parent" size="99 99">
              <panel name="child" size="99 99"/><panel name="behind" size="99 99" z="-1"/>
            </panel>)");
    // These three let the touch through. The fourth to get it, "behind", swallows it, so "covered"
    // hears nothing although it lies under the same point. With z = -1, "behind" comes after its
    // own parent.
    for (const char* name : {"top", "child", "parent"}) watch(name).setSwallowTouches(false);
    watch("behind");
    watch("covered");
    touch(Phase::kBegan);
    EXPECT_EQ(log, (Log{"top began", "child began", "parent began", "behind began"}));
}

TEST_F(Touches, PassHiddenDisabledAndClippedWidgets) {
    // All but "back" must be passed over. The clipped panel is large enough to reach the middle,
    // but its clipping parent covers just 30 to 50 points to the right of it.
    show(R"(<panel name="back" size="99 99"/>
            <node visible="false"><panel name="hidden" size="99 99"/></node>
            <panel name="disabled" size="99 99"/>
            <node size="20 20" at="40 0" clip="true"><panel name="clipped" size="200 200"/></node>)");
    for (const char* name : {"back", "hidden", "clipped"}) watch(name);
    watch("disabled").setEnabled(false);
    tap();
    EXPECT_EQ(log, (Log{"back began", "back ended"}));
}

TEST_F(Touches, AreNoClickWhenTheyLeaveAreCancelledOrOutliveTheWidgetsTouches) {
    show(R"(<button name="ok" size="99 99"/>)");
    Widget& button = watch("ok");
    // Four ways to spoil a click: letting go 60 to the right, beyond the half width of 49.5, a
    // cancelled touch, a second press elsewhere, and touches switched off while pressed. All of
    // them must report one cancellation and no end.
    const std::function<void()> endings[] = {
        [&] {
            touch(Phase::kEnded, kMiddle + Vec2{60, 0});
        },
        [&] { touch(Phase::kCancelled); },
        [&] { touch(Phase::kBegan, {}); },
        [&] {
            button.setTouchEnabled(false);
            touch(Phase::kEnded);
        },
    };
    for (const auto& end : endings) {
        log.clear();
        touch(Phase::kBegan);
        end();
        // The distance between the pointers gives the index of the failing case.
        EXPECT_EQ(log, (Log{"ok began", "ok cancelled"})) << "ending " << &end - endings;
    }
}

TEST_F(Touches, MayRemoveTheTreeThatTheyAreIn) {
    // Compared again at the end, so that a node kept alive by the removal shows up as a
    // difference.
    const int before = Node::aliveCount();
    View& view = show(R"(<panel name="behind" size="99 99"/><button name="close" size="99 99"/>)");
    watch("behind");
    const Handle<Button> button = node<Button>("close");
    // The touch goes on to the panel as well, so a second widget is holding it when the tree is
    // removed.
    button->setSwallowTouches(false);
    button->onClick([&] {
        view.removeFromParent();
        // The handle is empty as soon as the view is removed, yet the button's name is read on the
        // next line, so the node itself must last until the callback returns.
        EXPECT_FALSE(button);
        log.push_back(button->getName());
    });
    tap();
    // The panel went away with the view and must not hear the end of the touch.
    EXPECT_EQ(log, (Log{"behind began", "close"}));
    EXPECT_EQ(Node::aliveCount(), before);
}

TEST_F(Touches, GiveOneTextFieldAtATimeTheTyping) {
    show(
        R"(<field name="first" size="200 60" max-length="4"/><field name="second" size="200 60" at="0 100"/>)");
    platform::InputSink& input = director.input();
    // No field has been tapped yet, so this text must go nowhere.
    input.textTyped("lost");
    tap();
    // The limit of four counts characters, not bytes: "café" fits, though é takes two bytes, and
    // the s is refused.
    for (const char* typed : {"c", "a", "f", "é", "s"}) input.textTyped(typed);
    EXPECT_EQ(node<Text>("first").getString(), "café");
    // Backspace has to take away the whole é, which leaves "caf" and not half a character.
    input.keyReleased(platform::Key::kBackspace);
    tap(kMiddle + Vec2{0, 100});
    input.textTyped("7");
    // A tap outside both fields ends the typing, so the text after it is lost too.
    tap({});
    input.textTyped("lost");
    EXPECT_EQ(node<Text>("first").getString(), "caf");
    EXPECT_EQ(node<Text>("second").getString(), "7");
}

}  // namespace
}  // namespace engine
