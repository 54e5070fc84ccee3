// A downloaded sheet is passed over, or each of its frames can be drawn at any size.
// An input is the property list and, from its signature on, the picture.

#include <algorithm>

#include "engine/Sprite.h"
#include "fuzz/FuzzStage.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static fuzz::FuzzDevice device;

    const std::string_view input(data, size);
    const std::size_t picture = std::min(input.find("\x89PNG"), size);
    device.download("Fuzzed1.plist", input.substr(0, picture));
    device.download("Fuzzed1.png", input.substr(picture));

    fuzz::FuzzStage stage;
    const auto sheet = engine::readSheet("Fuzzed1.plist");
    if (!sheet) return 0;
    for (const auto& [name, frame] : *sheet) {
        for (const float side : {1.f, 900.f}) {
            auto& sprite = stage.director.getScene().add<engine::Sprite>();
            sprite.setSpriteFrame(frame);
            sprite.setContentSize({side, side});
        }
    }
    stage.draw();
    return 0;
}
