#include "hud/Shuffle.h"

#include <cmath>

#include "core/Date.h"
#include "level/GamingManager.h"
#include "online/Advertising.h"
#include "player/SaveManager.h"

namespace glyphora {
namespace {

/// The change between two samples, in g, beyond which the device was shaken.
constexpr float kShakeThreshold = 1;

bool isShake(platform::Acceleration before, platform::Acceleration after) {
    return std::hypot(after.x - before.x, after.y - before.y, after.z - before.z) > kShakeThreshold;
}

void shuffleWheel() {
    if (gamingManager()._pDesktopLayer->randomLetterNodes()) playEffect(strSoundShuffle);
}

}  // namespace

Shuffle::Shuffle(ControlsView& view, ControlGate& gate) : _gate(gate) {
    gate.guard(*view._pButtonRandom, [this] { onButtonRandomClicked(); });
}

void Shuffle::onButtonRandomClicked() {
    constexpr auto kPlacement = kType::kADSPosition::shuffleCount;
    if (++_pRandomCount >= saveManager()._ADSInfo->number(kPlacement)) {
        _pRandomCount = 0;
        showInterADSShufle(InterstitialChannel::kShuffle, kPlacement);
    }
    shuffleWheel();
}

void Shuffle::onAcceleration(platform::Acceleration sample) {
    if (!_gate.isOpen()) return;
    if (_previousSample && isShake(*_previousSample, sample)) onShake();
    _previousSample = sample;
}

void Shuffle::onShake() {
    // The clock counts whole seconds, so one shake of many samples shuffles once.
    const std::int64_t now = deviceTime();
    if (now <= _nLastShakeTime) return;
    _nLastShakeTime = now;
    gamingManager()._pDesktopLayer->interruptGuide();
    shuffleWheel();
}

}  // namespace glyphora
