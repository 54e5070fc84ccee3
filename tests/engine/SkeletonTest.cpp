/*
 * Checks skeleton figures: their queue of animations, the events they send, and how they cope with
 * faulty data. The Figures fixture puts a figure into the scene with its events going to the log,
 * and can also compute poses straight from the shared data without a figure. The last test goes
 * through the prince's animations and compares the balloons held with the lives left.
 */
#include "engine/Skeleton.h"

#include "Stage.h"

namespace engine {
namespace {

class Figures : public Stage {
protected:
    Skeleton& watch(const std::string& file) {
        auto& figure = scene.add<Skeleton>(file);
        figure.setEventCallback([this](const std::string& event) { log.push_back(event); });
        return figure;
    }

    // Poses are listed in the order of the bones, so a bone's parent index finds the parent's
    // pose. A balloon counts while its parent bone is visible. An unknown animation makes at()
    // throw.
    static int balloonsAt(const std::string& file, const std::string& animation, float time) {
        const auto data = Skeletons::getInstance().get(file);
        const std::vector<BonePose> poses = data->pose(&data->clips.at(animation), time);
        int balloons = 0;
        // By opacity: a balloon that had only lost its picture would show again in the glide to the next
        // animation.
        for (const auto& bone : data->bones)
            balloons += bone.name.ends_with("_balloon") && poses[bone.parent].opacity > 0;
        return balloons;
    }
};

TEST_F(Figures, PlayWhatIsQueuedInOrderAfterTheLoopComesRound) {
    Skeleton& boy = watch("boy");
    boy.setCompleteCallback([&](const std::string& animation) { log.push_back(animation); });
    boy.setAnimation("3_stand", true);
    boy.addAnimation("3_left", false);
    boy.addAnimation("3_dance", false);
    boy.addAnimation("3_up", false);
    // The looping stand has not come round yet, so nothing queued may have started.
    wait(3);
    EXPECT_EQ(log, Log{});
    wait(10);
    // The stand completes once and gives way to the queue. A move sends its event before its
    // completion is noted, and the unknown dance is skipped and recorded as missing.
    EXPECT_EQ(log, (Log{"3_stand", "3_leftfinish", "3_left", "3_upfinish", "3_up"}));
    EXPECT_EQ(diagnostics.missing(), std::set<std::string>{"animation boy/3_dance"});
}

TEST_F(Figures, DropTheQueueWhenAnEventSetsAnAnimation) {
    Skeleton& boy = watch("boy");
    // The event comes from within 3_down, and setting an animation there must also clear 2_left
    // from the queue.
    boy.setEventCallback([&](const std::string&) { boy.setAnimation("2_stand", true); });
    boy.setAnimation("3_down", false);
    boy.addAnimation("2_left", true);
    // At double speed the wait of 0.7 s covers 1.4 s of animation.
    boy.setTimeScale(2);
    wait(0.7f);
    EXPECT_EQ(boy.getCurrentAnimation(), "2_stand");
    boy.setEventCallback([&](const std::string& event) { log.push_back(event); });
    // Had 2_left stayed in the queue, its finishing event would turn up in this time.
    wait(10);
    EXPECT_EQ(log, Log{});
}

TEST_F(Figures, ThatAreMalformedAreReportedAndStayEmpty) {
    const std::pair<const char*, const char*> kFaults[] = {
        {R"({"base": "boy", "bones": [{"name": "a", "parent": "b"}]})", "no bone is named b"},
        {R"({"base": "boy", "animations": {"x": {"bones": {"head": {"turn": "0 1"}}}}})", "turn"},
        {R"({"base": "boy", "animations": {"x": {"bones": {"eyes": {"picture": "0 odd"}}}}})", "odd"},
        {R"({"base": "boy", "motions": {"sway": {"with": ["sway"]}}})", "too deeply"},
        {R"({"base": "boy", "box": "wide"})", "array"},
    };
    int count = 0;
    for (const auto& [json, message] : kFaults) {
        const std::string name = "bad" + std::to_string(++count);
        download(name + ".json", json);
        // The atlas and the picture are the real ones, so the fault must come from the JSON. The
        // figure is then expected to have an empty box.
        download(name + ".atlas", Files::read(*files.find("boy.atlas")));
        download(name + ".png", Files::read(*files.find("boy.png")));
        EXPECT_EQ(Skeleton(name).getFigureBox().height, 0) << json;
        ASSERT_FALSE(diagnostics.lines().empty());
        EXPECT_THAT(diagnostics.lines().back(), testing::HasSubstr(message));
    }
}

TEST_F(Figures, ThePrinceEndsEveryMoveWithOneEventAndHoldsABalloonForEachLife) {
    const auto expectMove = [&](const std::string& file, const std::string& move, int balloons) {
        log.clear();
        watch(file).setAnimation(move, false);
        // One long tick takes the move past its end. Figures from earlier calls are still in the
        // scene and are ticked as well, so a late or repeated event of theirs would spoil the log.
        director.tick(3);
        EXPECT_EQ(log, Log{move + "finish"}) << file;
        EXPECT_EQ(balloonsAt(file, move, 1), balloons) << file << " " << move;
    };
    for (int lives = 0; lives <= 3; ++lives) {
        const std::string prefix = std::to_string(lives) + "_";
        for (const char* file : {"boy", "JS_boy"})
            EXPECT_EQ(balloonsAt(file, prefix + "stand", 1), lives) << file;
        expectMove("JS_boy", prefix + "up", lives);
        // With no lives left, the moves of boy are not asked for, just its stand and the upward
        // move of JS_boy.
        if (lives == 0) continue;
        for (const char* move : {"up", "left", "right"}) expectMove("boy", prefix + move, lives);
        // The fall costs a life: a second into 3_down two balloons are left.
        expectMove("boy", prefix + "down", lives - 1);
    }
    for (const char* file : {"FH_boy", "HTW_boy", "title_boy"}) watch(file).setAnimation("stand", true);
    EXPECT_EQ(diagnostics.lines(), Log{});
    EXPECT_THAT(diagnostics.missing(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
