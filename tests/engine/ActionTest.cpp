/*
 * Checks when actions run, how they ease, and what ends them. Nodes in the stage's scene get
 * actions, the director is ticked by hand, and callbacks made with noting leave their names in the
 * log. Comparing the whole log shows both what ran and what did not.
 */
#include "Stage.h"

namespace engine {
namespace {

using Actions = Stage;

TEST_F(Actions, EndInTheFrameThatTheirDurationsAddUpTo) {
    Node& mover = scene.add<Node>();
    // The delay takes 0.11 s, the three moves 0.39 s, and the pair that runs together as long as
    // its longer half, 0.5 s, which makes 1 s in all.
    mover.runAction(act::sequence({act::delay(0.11f), act::repeat(act::moveBy(0.13f, {10, 0}), 3),
                                   act::together({act::fadeOut(0.2f), act::scaleTo(0.5f, 3, Ease::kBackOut)}),
                                   act::call(noting("done"))}));
    // This makes 59 ticks, so the callback is due on the very next one. Rounding errors that pile
    // up from step to step would shift it by a frame.
    wait(1 - kFrame);
    EXPECT_EQ(log, Log{});
    wait(kFrame);
    EXPECT_EQ(log, Log{"done"});
    EXPECT_NEAR(mover.getPosition().x, 30, 0.001);
    EXPECT_EQ(mover.getScale(), 3);
    EXPECT_FALSE(mover.hasActions());
}

TEST_F(Actions, FollowTheirEasing) {
    // Positions halfway through a move from 0 to 100. Sine in gives 100 * (1 - cos 45°) = 29.29
    // and cubic out 100 * (1 - 0.5³) = 87.5. The back and elastic curves may leave the range, so
    // positions must not be clamped.
    const std::pair<Ease, float> kAtHalfTime[] = {
        {Ease::kLinear, 50},          {Ease::kSineIn, 29.29f},  {Ease::kSineOut, 70.71f},
        {Ease::kQuadIn, 25},          {Ease::kCubicOut, 87.5f}, {Ease::kBackIn, -8.77f},
        {Ease::kBackOut, 108.77f},    {Ease::kBackInOut, 50},   {Ease::kBounceOut, 76.56f},
        {Ease::kElasticOut, 101.56f}, {Ease::kHold, 0},
    };
    for (const auto& [curve, x] : kAtHalfTime) {
        Node& mover = scene.add<Node>();
        mover.runAction(act::moveTo(1, {100, 0}, curve));
        director.tick(0.5f);
        EXPECT_NEAR(mover.getPosition().x, x, 0.01) << "easing " << static_cast<int>(curve);
    }
}

TEST_F(Actions, DoNothingMoreOnceACallbackStopsThemOrRemovesTheirNode) {
    Node& stopped = scene.add<Node>();
    stopped.runAction(
        act::sequence({act::call([&] { stopped.stopActionByTag(1); }), act::call(noting("stopped"))}), 1);
    // This action does not carry tag 1, so stopping that tag must leave it running.
    stopped.runAfter(0.5f, noting("untagged"));
    Node& parent = scene.add<Node>();
    parent.runAction(act::sequence({act::removeSelf(), act::call(noting("removed"))}));
    parent.add<Node>().runAfter(0.5f, noting("child"));
    // The wrapped callback is called after its node has removed itself, and must then do nothing.
    const auto later = parent.whileAlive(noting("later"));
    director.tick(1);
    std::function<void()>{later}();
    EXPECT_EQ(log, Log{"untagged"});
}

TEST_F(Actions, WaitUntilTheirNodeIsInTheScene) {
    auto waiting = std::make_unique<Node>();
    waiting->runAfter(0.5f, noting("ran"));
    // Time that passes outside the scene does not count: the half second starts when the node is
    // added, and 24 and 6 frames then make it up.
    wait(1);
    scene.addChild(std::move(waiting));
    wait(0.4f);
    EXPECT_EQ(log, Log{});
    wait(0.1f);
    EXPECT_EQ(log, Log{"ran"});
}

}  // namespace
}  // namespace engine
