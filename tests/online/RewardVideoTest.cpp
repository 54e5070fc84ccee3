/*
 * Plays reward videos through a scripted bridge and checks what an offer tells its screen, the
 * bridge and the event log. A test opens an offer for a place, runs frames that update both game
 * and offer, and reads the callbacks as words in the order they came. What was heard, called or
 * logged is emptied when read, so each check covers the time since the one before.
 */
#include "online/RewardVideo.h"

#include <gmock/gmock.h>

#include <cmath>

#include "OnlineGame.h"

namespace glyphora {
namespace {

using cst::VideoResult;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

class VideoOffer : public testing::Test, public OnlineGame {
protected:
    // A new offer replaces the one before it, which is destroyed here.
    void open(VideoPlace place) {
        video.emplace(place,
                      RewardVideo::Callbacks{.onReady = [this] { _tHeard.push_back("ready"); },
                                             .onWatched = [this] { _tHeard.push_back("watched"); },
                                             .onBrokenOff = [this] { _tHeard.push_back("broken off"); }});
    }

    /// What the screen hears in that time.
    Texts run(float seconds) {
        // Rounded because the float division may land just under a whole number: 1.9 seconds are
        // 114 frames, and cutting off could lose one.
        for (long left = std::lround(seconds / kFrame); left > 0; --left) {
            frame();
            video->update(kFrame);
        }
        return std::exchange(_tHeard, {});
    }

    /// A video's result comes after a second.
    Texts watch(VideoResult result, float seconds = 5) {
        // The result is set before watch(), so that the bridge has it by the time the video ends.
        script.videoResult = result;
        video->watch();
        return run(seconds);
    }

    pilot::Script& script = device.bridge().script;
    std::optional<RewardVideo> video;

private:
    Texts _tHeard;
};

TEST_F(VideoOffer, WaitsForAVideoAndRewardsOnceAtEveryPlace) {
    // Each case gives the place, the bridge calls and the logged events of one whole offer. The
    // first two places log two events, the other three just the last one.
    const std::tuple<VideoPlace, Texts, Texts> cases[]{
        {VideoPlace::kExtraWords,
         {"LoadRewardVideo()", "showRewardVideo(1)"},
         {"AdVideo|100203,1,1", "AdVideo|100203,1,2"}},
        {VideoPlace::kFreeHint,
         {"LoadRewardVideo()", "showRewardVideo(0)"},
         {"AdVideo|100203,2,1", "AdVideo|100203,2,2"}},
        {VideoPlace::kLevelClear, {"LoadRewardVideo()", "showRewardVideo(0)"}, {"AdVideo|100203,3,2"}},
        {VideoPlace::kRevive, {"showRewardVideo(0)"}, {"AdVideo|100203,4,2"}},
        {VideoPlace::kBackground, {"showRewardVideo(0)"}, {"AdVideo|100203,5,2"}},
    };
    for (const auto& [place, calls, events] : cases) {
        SCOPED_TRACE(events.back());
        script.videoReady = false;
        open(place);
        EXPECT_THAT(run(1), IsEmpty());
        script.videoReady = true;
        EXPECT_THAT(run(1), ElementsAre("ready")) << "the last video's result is not this offer's";
        EXPECT_THAT(watch(VideoResult::kWatched), ElementsAre("watched"));
        // A rewarded offer is spent: the second watch() is silent and, as the single show call
        // below proves, never gets to the bridge.
        EXPECT_THAT(watch(VideoResult::kWatched), IsEmpty());
        EXPECT_EQ(takeCalls(), calls);
        EXPECT_EQ(takeEvents(), events);
    }
}

TEST_F(VideoOffer, ARevivesBrokenOffVideoIsOfferedAgainAfterASecond) {
    open(VideoPlace::kRevive);
    // One frame is enough for the offer to become ready. That word is dropped here.
    run(kFrame);
    // The result comes after 1 second, so 0.9 seconds have passed since then when this ends. The
    // next 0.2 carry it over the full second.
    EXPECT_THAT(watch(VideoResult::kBrokenOff, 1.9f), ElementsAre("broken off"));
    EXPECT_THAT(run(0.2f), ElementsAre("ready"));
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_THAT(watch(VideoResult::kWatched), ElementsAre("watched"));
}

TEST_F(VideoOffer, ABrokenOffVideoEndsTheFreeHintOfferButNotTheJars) {
    open(VideoPlace::kFreeHint);
    EXPECT_THAT(watch(VideoResult::kBrokenOff), ElementsAre("broken off"));
    EXPECT_THAT(watch(VideoResult::kWatched), IsEmpty());

    open(VideoPlace::kExtraWords);
    // At this place a broken-off video is not reported, and the same offer can be watched again.
    EXPECT_THAT(watch(VideoResult::kBrokenOff), IsEmpty());
    EXPECT_THAT(watch(VideoResult::kWatched), ElementsAre("watched"));
}

TEST_F(VideoOffer, WithdrawnWhileItsVideoPlaysItGivesNothing) {
    open(VideoPlace::kBackground);
    // Half a second stops short of the result, which would come within the 5 seconds run below.
    watch(VideoResult::kWatched, 0.5f);
    video->withdraw();
    EXPECT_THAT(run(5), IsEmpty());
    EXPECT_THAT(takeEvents(), IsEmpty());
}

}  // namespace
}  // namespace glyphora
