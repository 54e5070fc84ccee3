#include "pilot/ScriptedBridge.h"

#include <utility>

namespace pilot {
namespace {

constexpr double kVideoSeconds = 1;

}  // namespace

void ScriptedBridge::advance(float dt) {
    if (!_fVideoTime) return;
    *_fVideoTime += dt;
    // A script that says "pending" keeps the video running until it says otherwise.
    if (*_fVideoTime < kVideoSeconds || script.videoResult == cst::VideoResult::kPending) return;
    _fVideoTime.reset();
    finishRewardVideo(script.videoResult);
}

std::vector<BridgeCall> ScriptedBridge::takeCalls() {
    return std::exchange(_tCalls, {});
}

void ScriptedBridge::showRewardVideo(int slot) {
    SimulatedBridge::showRewardVideo(slot);
    _fVideoTime = 0;
}

std::string ScriptedBridge::getPickedImage() {
    return script.pickedImage.empty() ? "" : pickedImageText(std::exchange(script.pickedImage, {}));
}

}  // namespace pilot
