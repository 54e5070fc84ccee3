#pragma once

#include <gmock/gmock.h>

#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/SpriteFrames.h"
#include "engine/View.h"
#include "pilot/Device.h"
#include "pilot/TemporaryFolder.h"

namespace engine {

/// The engine alone, with the common sheet loaded, on a device whose pixels are design points.
class Stage : public testing::Test {
protected:
    using Log = std::vector<std::string>;
    using Phase = platform::TouchPhase;

    static constexpr float kFrame = 1.f / 60;
    static constexpr Size kScreen{800, 1200};
    static constexpr Vec2 kMiddle = kScreen.middle();

    Stage() {
        director.setDefaultFonts("smwz.ttf", "btansz.ttf", "btansz.ttf");
        SpriteFrames::getInstance().addSheet("CommonRes1.plist");
    }

    /// Puts a file where downloads go, so that it is found first.
    void download(const std::string& name, const std::string& content) {
        profile.write("download/" + name, content);
    }

    /// Shows a layout with this content in the middle of the screen.
    View& show(const std::string& content) {
        const std::string name = "Layout" + std::to_string(++_nLayouts);
        download(name + ".xml", "<layout>" + content + "</layout>");
        View& view = scene.addChild(View::load(name));
        view.setPosition(kMiddle);
        return view;
    }

    template <class T>
    T& node(const std::string& path) {
        auto* found = dynamic_cast<T*>(scene.find(path));
        if (!found)
            throw std::runtime_error("no such node: " + path + testing::PrintToString(diagnostics.lines()));
        return *found;
    }

    void wait(float seconds) {
        for (float waited = kFrame / 2; waited < seconds; waited += kFrame) director.tick(kFrame);
    }

    void touch(Phase phase, Vec2 point = kMiddle) {
        director.input().touch(phase, point);
        director.tick(kFrame);
    }

    void tap(Vec2 point = kMiddle) {
        touch(Phase::kBegan, point);
        touch(Phase::kEnded, point);
    }

    /// From the middle of the screen in six frames. The finger then rests for `pause` before it lets go.
    void drag(Vec2 way, float pause = 0) {
        touch(Phase::kBegan);
        for (float step = 1; step <= 6; ++step) touch(Phase::kMoved, kMiddle + way * (step / 6));
        wait(pause);
        touch(Phase::kEnded, kMiddle + way);
    }

    /// A callback that notes `entry` in the log.
    std::function<void()> noting(const std::string& entry) {
        return [this, entry] { log.push_back(entry); };
    }

    Log log;
    pilot::TemporaryFolder profile;
    pilot::Device device{{.profile = profile.path(), .model = {.frame = kScreen}}};
    pilot::RecordingDiagnostics& diagnostics = device.diagnostics();
    platform::ActiveServices services{device.services()};
    Files files{device.downloadFolder(), device.resourceFolder()};
    Director director{kScreen.height};
    Node& scene = director.getScene();

private:
    int _nLayouts = 0;
};

}  // namespace engine
