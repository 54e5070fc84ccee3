// A downloaded layout is passed over, or it can be played, touched and drawn.

#include "engine/View.h"
#include "fuzz/FuzzStage.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using platform::TouchPhase;
    static fuzz::FuzzDevice device;
    device.download("Fuzzed.xml", {data, size});

    fuzz::FuzzStage stage;
    engine::View& view = stage.director.getScene().addChild(engine::View::load("Fuzzed"));
    if (view.getChildren().empty()) return 0;
    const platform::Vec2 middle = stage.director.getVisibleSize().middle();
    view.setPosition(middle);
    for (const char* animation : {"born", "in", "loop", "main"}) {
        view.play(animation, true);
        for (const float dt : {0.01f, 0.4f}) stage.director.tick(dt);
    }
    stage.director.input().touch(TouchPhase::kBegan, middle);
    stage.director.input().touch(TouchPhase::kMoved, middle / 2);
    stage.director.input().touch(TouchPhase::kEnded, middle);
    stage.director.tick(0.1f);
    // Drawing takes longer than all the rest.
    if (size % 4 == 0) stage.draw();
    device.forgetRecordings();
    return 0;
}
