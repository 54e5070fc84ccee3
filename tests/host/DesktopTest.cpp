/*
 * Checks the desktop side of the game: opening links, picking photos, reward videos, turning mouse
 * moves into touches, and sound without a usable device or file. The bridge tests put small shell
 * scripts where the real programs would be found. What a script does shows up only later, so those
 * tests poll the bridge until it does.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "Polling.h"
#include "host/DesktopBridge.h"
#include "host/Finger.h"
#include "host/MixerAudio.h"
#include "host/Picture.h"
#include "host/SdlCanvas.h"
#include "pilot/RecordingDiagnostics.h"
#include "pilot/TemporaryFolder.h"

namespace host {
namespace {

using namespace platform;
using namespace testing;

/// A desktop whose only programs are those that the test installs.
class Bridge : public Test {
protected:
    // Runs after realPath has been read and the bridge built, so programs must be looked up when
    // they are started. PATH belongs to the whole process, so the destructor puts it back for the
    // tests that follow. Scripts can use only what the shell has built in, such as printf and
    // echo.
    Bridge() { setenv("PATH", folder.path().c_str(), 1); }
    ~Bridge() override { setenv("PATH", realPath.c_str(), 1); }

    void install(const std::string& program, const std::string& script) {
        chmod(folder.write(program, "#!/bin/sh\n" + script).c_str(), S_IRWXU);
    }

    // The space in the name shows that a path from the picker is taken whole.
    std::string photo(int width, int height) {
        Picture{width, height, std::vector<Color>(width * height)}.savePng(folder / "my photo.png");
        return folder / "my photo.png";
    }

    std::string realPath = getenv("PATH");
    pilot::TemporaryFolder folder;
    pilot::RecordingDiagnostics diagnostics;
    SdlCanvas canvas{Size{683, 1366}, diagnostics};
    DesktopBridge bridge{{}, folder / "download", "id", canvas, diagnostics};
};

TEST_F(Bridge, HandsTheBrowserWebAddressesOnlyAndUntouched) {
    // Writes each argument on a line of its own, so an address split at its space would show as
    // two lines.
    install("xdg-open", "printf '%s\\n' \"$@\" >> " + folder / "opened");
    for (const char* url : {"", "file:///etc/passwd", "--help", "share_1.html"}) bridge.openURL(url);
    // The refused addresses come first, so the file must hold this one alone. "$(id)" and ";"
    // arrive as plain text, as no shell reads the address.
    bridge.shareFacebook("https://example.org/?a=$(id) b;c", "");
    ASSERT_TRUE(pollUntil(bridge, [&] { return folder.read("opened").find("https") != std::string::npos; }));
    EXPECT_EQ(folder.read("opened"), "https://example.org/?a=$(id) b;c\n");
}

TEST_F(Bridge, HandsOverTheChosenPhotoOnceAndScaledDown) {
    install("zenity", "echo '" + photo(4096, 100) + "'");
    bridge.showImagePicker();
    std::string text;
    // The text is handed out only once, so it is collected in the condition itself; asking again
    // later would give "".
    ASSERT_TRUE(pollUntil(bridge, [&] { return !(text += bridge.getPickedImage()).empty(); }));
    // 4096 by 100 is halved to a width of 2048, and the height follows to 50.
    EXPECT_EQ(bridge.textureFromBase64Image(text)->size(), (Size{2048, 50}));
    EXPECT_EQ(bridge.getPickedImage(), "");
    for (const char* junk : {"", "bm8gcGljdHVyZQ==", "%%%"})
        EXPECT_EQ(bridge.textureFromBase64Image(junk), nullptr);
}

TEST_F(Bridge, TakesADroppedFileOnlyWhenItIsAPictureThatWasAskedFor) {
    bridge.pickFile(photo(3, 5));
    EXPECT_EQ(bridge.getPickedImage(), "");
    bridge.showImagePicker();
    // None of these refusals uses up the request, so the real photo below is still taken. Reading
    // /dev/zero to its end would never finish.
    for (const std::string& path :
         {folder.write("notes.png", "notes"), folder.path(), std::string("/dev/zero")}) {
        bridge.pickFile(path);
        EXPECT_EQ(bridge.getPickedImage(), "") << path;
    }
    bridge.pickFile(photo(3, 5));
    EXPECT_EQ(bridge.textureFromBase64Image(bridge.getPickedImage())->size(), (Size{3, 5}));
}

TEST_F(Bridge, StartsEveryVideoAsPending) {
    EXPECT_FALSE(bridge.isShowingVideo());
    bridge.showRewardVideo(0);
    bridge.finishRewardVideo(cst::VideoResult::kWatched);
    EXPECT_FALSE(bridge.isShowingVideo());
    // The second video must not inherit kWatched from the first, or its reward could be given at
    // once.
    bridge.showRewardVideo(0);
    EXPECT_EQ(bridge.getRewardVideoResult(), cst::VideoResult::kPending);
    EXPECT_TRUE(bridge.isShowingVideo());
}

struct Touches : InputSink {
    void touch(TouchPhase phase, Vec2 point) override { seen.emplace_back(phase, point.x); }
    void wheel(Vec2, float) override {}
    void keyReleased(platform::Key) override {}
    void textTyped(std::string_view) override {}
    void accelerate(Acceleration) override {}

    std::vector<std::pair<TouchPhase, float>> seen;
};

// The move before the press sends nothing. The jump from 0 to 30 is filled in with steps of 10,
// and the touch ends where it was lifted. After cancel() the touch is over, so the last lift()
// sends nothing.
TEST(Finger, FillsInAQuickMoveAndEndsATouchOnce) {
    using enum TouchPhase;
    Touches touches;
    Finger finger;
    finger.moveTo({500, 0});
    finger.press(touches, {0, 0});
    finger.lift({30, 0});
    finger.press(touches, {7, 0});
    finger.cancel();
    finger.lift({90, 0});
    EXPECT_THAT(touches.seen,
                ElementsAre(Pair(kBegan, 0), Pair(kMoved, 10), Pair(kMoved, 20), Pair(kMoved, 30),
                            Pair(kEnded, 30), Pair(kBegan, 7), Pair(kCancelled, 7)));
}

TEST(Audio, CarriesOnWithoutADeviceOrWithABadFile) {
    // SDL has no driver called "none", so opening fails. Its "dummy" driver opens without
    // hardware, which lets the test get as far as decoding the file.
    for (const auto& [driver, complaint] :
         {std::pair{"none", "runs silent"}, {"dummy", "cannot be decoded"}}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        pilot::RecordingDiagnostics diagnostics;
        MixerAudio audio(diagnostics);
        audio.preloadEffect("CMakeLists.txt");
        audio.playMusic("CMakeLists.txt", true);
        audio.stopEffect(audio.playEffect("CMakeLists.txt", false));
        EXPECT_TRUE(diagnostics.mentions(complaint)) << driver;
    }
}

}  // namespace
}  // namespace host
