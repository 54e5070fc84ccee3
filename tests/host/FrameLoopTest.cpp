/*
 * Drives a FrameLoop over an offscreen window and checks what reaches a game that merely takes
 * notes. A test pushes synthetic events into SDL's queue and then calls run(), which builds a new
 * loop on the same canvas, bridge and audio and returns once the wanted number of ticks is
 * reached. Events therefore have to be posted before run(). Between runs the steps are cleared,
 * while the draws and the heard inputs pile up.
 */
#include "host/FrameLoop.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "host/DesktopBridge.h"
#include "host/MixerAudio.h"
#include "host/SdlCanvas.h"
#include "host/Window.h"
#include "pilot/RecordingDiagnostics.h"
#include "pilot/TemporaryFolder.h"

namespace host {
namespace {

using namespace platform;
using namespace testing;

/// A game that only notes what the loop gives it.
struct Witness : Client, InputSink {
    InputSink& input() override { return *this; }
    bool isTyping() const override { return typing; }
    void tick(float dt) override { steps.push_back(dt); }
    void draw() override { ++draws; }
    // Counts ticks rather than draws, so a loop whose window is hidden still comes to an end.
    bool hasEnded() const override { return steps.size() >= framesToRun; }
    float frameInterval() const override { return 0.001f; }

    void touch(TouchPhase phase, Vec2 point) override {
        if (phase == TouchPhase::kBegan)
            heard.push_back(fmt::format("touch {:.0f} {:.0f}", point.x, point.y));
    }
    void wheel(Vec2, float) override {}
    void keyReleased(platform::Key key) override {
        heard.push_back(key == platform::Key::kBack ? "back" : "key");
    }
    void textTyped(std::string_view text) override { heard.push_back(fmt::format("typed '{}'", text)); }
    void accelerate(Acceleration acceleration) override {
        if (acceleration.x > 1) heard.push_back("shake");
    }

    bool typing = false;
    std::size_t framesToRun = 0;
    std::vector<float> steps;
    int draws = 0;
    std::vector<std::string> heard;
};

class Loop : public Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    Witness& run(std::size_t frames = 1) {
        game.framesToRun = frames;
        game.steps.clear();
        FrameLoop(game, canvas, bridge, audio).run();
        return game;
    }

    static void post(SDL_Event event) { SDL_PushEvent(&event); }

    static void click(int x, int y) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            post({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
        }
    }

    static void press(SDL_Keycode key) {
        post({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}});
        // A pushed key event brings no text with it, so the space bar's text is posted by hand
        // between its two key events.
        if (key == SDLK_SPACE) post({.text = {.type = SDL_TEXTINPUT, .text = " "}});
        post({.key = {.type = SDL_KEYUP, .keysym = {.sym = key}}});
    }

    pilot::TemporaryFolder folder;
    pilot::RecordingDiagnostics diagnostics;
    SdlCanvas canvas{std::make_unique<Window>(Window::Kind::kOffscreen, Size{683, 1366}), diagnostics};
    DesktopBridge bridge{{}, folder / "download", "id", canvas, diagnostics};
    MixerAudio audio{diagnostics};
    Witness game;
};

TEST_F(Loop, DrawsNothingAndLetsNoTimePassWhileTheWindowIsAway) {
    SDL_HideWindow(canvas.window().handle());
    EXPECT_THAT(run(3).steps, ElementsAre(0, 0, 0));
    EXPECT_EQ(game.draws, 0);

    SDL_ShowWindow(canvas.window().handle());
    EXPECT_THAT(run(3).steps, Each(Gt(0)));
    EXPECT_EQ(game.draws, 3);
}

TEST_F(Loop, AResizedWindowKeepsThePicturesShapeAndTouchesFollowIt) {
    SDL_SetWindowSize(canvas.window().handle(), 1000, 400);
    // The picture is half as wide as it is high: a height of 400 gives a width of 200, and the 800
    // left over make two bars of 400.
    EXPECT_EQ(canvas.window().viewport(), (Rect{400, 0, 200, 400}));

    // The picture spans x from 400 to 599, so 399 and 601 fall into the bars. The expected point
    // fits the centre of the clicked pixel, with y counted from the bottom: 50.5 / 200 * 683 is
    // 172.46, and 1366 - 100.5 / 400 * 1366 is 1022.79.
    click(399, 100);
    click(450, 100);
    click(601, 100);
    EXPECT_THAT(run().heard, ElementsAre("touch 172 1023")) << "the bars beside the picture take none";
}

TEST_F(Loop, EscapeIsBackAndTheSpaceBarShakesUnlessItTypes) {
    press(SDLK_ESCAPE);
    press(SDLK_SPACE);
    // Typing is switched on after this run has ended, so it affects the second space alone. The
    // list below covers both runs.
    run().typing = true;
    press(SDLK_SPACE);
    EXPECT_THAT(run().heard, ElementsAre("back", "shake", "typed ' '"));
}

}  // namespace
}  // namespace host
