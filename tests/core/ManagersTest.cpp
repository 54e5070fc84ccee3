/*
 * Exercises event delivery, the log listener and the audio switches through what listeners and the
 * test device record. A listener stays subscribed while the test holds its handle. In the audio
 * cases the fixture itself answers whether music and sound are on, and the names of the sounds
 * noted by the device are compared in order.
 */
#include "core/AudioManager.h"
#include "core/CoreTest.h"
#include "core/EventManager.h"
#include "core/Log.h"

namespace glyphora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Events, ReachTheListenersOfTheirTypeWhileTheyAreSubscribed) {
    EventManager events;
    std::vector<int> heard;
    auto subscription = events.addEventListener<ScreenRemoved>(
        [&](const ScreenRemoved& event) { heard.push_back(event.uiIndex); });

    events.dispatchEvent(ScreenRemoved{1});
    events.dispatchEvent(FinanceUpdate{kType::kFinance::kCoin, 2});
    subscription.reset();
    events.dispatchEvent(ScreenRemoved{3});

    EXPECT_THAT(heard, ElementsAre(1));
}

TEST(Events, AListenerMayDropAndAddListenersWhileItIsCalled) {
    EventManager events;
    std::string heard;
    // Declared after `events`, so the handles are destroyed before their manager.
    EventManager::Subscription first, second, added;
    first = events.addEventListener<ScreenRemoved>([&](const ScreenRemoved&) {
        // Dropping its own handle must leave the running closure usable, since the lines below
        // still read its captures. `second` falls silent within this same dispatch, and `added` is
        // first called by event 2.
        first.reset();
        second.reset();
        added = events.addEventListener<ScreenRemoved>([&](const ScreenRemoved&) { heard += "added "; });
        heard += "first ";
    });
    second = events.addEventListener<ScreenRemoved>([&](const ScreenRemoved&) { heard += "second "; });

    events.dispatchEvent(ScreenRemoved{1});
    events.dispatchEvent(ScreenRemoved{2});

    EXPECT_EQ(heard, "first added ");
}

using ScreenLog = CoreTest;

TEST_F(ScreenLog, ShowsTheLastFiftyLinesSinceItWasOpened) {
    LogManager log;
    std::string shown;
    cclog("early");
    log.setListener([&](const std::string& text) { shown = text; });
    cclog("1");
    EXPECT_EQ(shown, "\n1");

    for (int line = 2; line <= 51; ++line) cclog(std::to_string(line));
    // An empty line is neither shown nor recorded: 53 calls leave 52 diagnostics, and the fifty
    // texts still shown are 2 to 51.
    cclog("");

    EXPECT_THAT(shown, testing::StartsWith("\n2\n3\n"));
    EXPECT_THAT(shown, testing::EndsWith("\n51"));
    EXPECT_EQ(device.diagnostics().lines().size(), 52u);
}

struct Audio : CoreTest, AudioSwitches {
    bool isMusicOn() const override { return music; }
    bool isSoundOn() const override { return sound; }

    bool music = false;
    bool sound = true;
    AudioManager audio{*this};
};

TEST_F(Audio, MusicAskedForWhileOffStartsWhenTurnedOn) {
    audio.playThemeMusic(11);
    EXPECT_THAT(device.audio().takeSounds(), IsEmpty());

    music = true;
    audio.playMusic();
    audio.playThemeMusic(11);
    audio.playThemeMusic(1);
    // Theme 2 adds no entry after theme 1, and theme 11 sounds once although it is asked for again
    // after `playMusic`.
    audio.playThemeMusic(2);
    EXPECT_THAT(device.audio().takeSounds(), ElementsAre("gaming_theme11_1.mp3", "gaming_theme1_1.mp3"));
}

TEST_F(Audio, EffectsObeyTheirSwitchAndCanBeStopped) {
    const auto reel = audio.playEffect(strSoundTigerRotation, true);
    EXPECT_THAT(device.audio().loopingEffects(), ElementsAre(strSoundTigerRotation));
    EXPECT_FALSE(audio.playEffect(""));

    sound = false;
    EXPECT_FALSE(audio.playEffect(strSoundCoin));
    // Stopping works with the switch off, and the refused calls leave no trace among the sounds.
    audio.stopEffect(reel);
    EXPECT_THAT(device.audio().loopingEffects(), IsEmpty());
    EXPECT_THAT(device.audio().takeSounds(), ElementsAre(strSoundTigerRotation));
}

TEST_F(Audio, EverySoundIsPackaged) {
    audio.preLoadAllSoundFiles();
    EXPECT_THAT(device.diagnostics().missing(), IsEmpty());
}

}  // namespace
}  // namespace glyphora
