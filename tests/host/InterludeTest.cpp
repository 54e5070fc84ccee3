#include "host/Interlude.h"

#include <gmock/gmock.h>

#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/SpriteFrames.h"
#include "pilot/Device.h"
#include "pilot/TemporaryFolder.h"

namespace host {
namespace {

using cst::VideoResult;

class RewardVideo : public testing::Test {
protected:
    RewardVideo() {
        director.setDefaultFonts("smwz.ttf", "btansz.ttf", "btansz.ttf");
        engine::SpriteFrames::getInstance().addSheet("CommonRes1.plist");
        interlude.emplace(cst::DeviceLanguage::kFrench);
    }

    VideoResult watch(float seconds) {
        // Steps at 60 frames a second, so 4.9 seconds are about 294 frames. The closing advance(0)
        // reads the result without letting time pass.
        for (int frame = 0; frame < seconds * 60; ++frame) interlude->advance(1.f / 60);
        return interlude->advance(0);
    }

    void tapClose() {
        // The button's place is looked up at the moment of the tap, so it must be on the overlay
        // by then.
        const engine::Vec2 point = director.getOverlay().find("Button_close")->getWorldBox().center();
        interlude->input().touch(platform::TouchPhase::kBegan, point);
        interlude->input().touch(platform::TouchPhase::kEnded, point);
    }

    pilot::TemporaryFolder profile;
    pilot::Device device{{.profile = profile.path()}};
    platform::ActiveServices services{device.services()};
    engine::Files files{device.downloadFolder(), device.resourceFolder()};
    engine::Director director{1366};
    // Optional, so that it can be built after the constructor's body has set the fonts and the
    // sprite sheet.
    std::optional<Interlude> interlude;
};

TEST_F(RewardVideo, CountsAsWatchedAfterFiveSecondsInWhichTheGameRests) {
    // Fails the test if the scene's clock moves by a second during the 6.1 seconds played below.
    director.getScene().runAfter(1, [] { ADD_FAILURE() << "the game's time went on"; });
    EXPECT_EQ(watch(4.9f), VideoResult::kPending);
    EXPECT_EQ(watch(1.2f), VideoResult::kWatched);
    EXPECT_THAT(device.diagnostics().lines(), testing::IsEmpty());
}

TEST_F(RewardVideo, ClosedBeforeTheCountdownEndsEarnsNothing) {
    watch(4.9f);
    tapClose();
    EXPECT_EQ(watch(2), VideoResult::kBrokenOff);
}

TEST_F(RewardVideo, LeftByBackAfterTheCountdownKeepsItsReward) {
    watch(5.1f);
    interlude->input().keyReleased(platform::Key::kBack);
    EXPECT_EQ(watch(0.3f), VideoResult::kWatched);
}

}  // namespace
}  // namespace host
