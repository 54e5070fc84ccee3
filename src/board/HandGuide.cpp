/*
 * Moves a hand picture over the places of a word's letters and lets the wheel's stroke follow it.
 * `trace` starts a run whose last step calls `finish`; in between, `guideOperate` hands the wheel
 * the hand's position.
 */
#include "board/HandGuide.h"

namespace glyphora {
namespace {

constexpr Vec2 kFingertip{0.096f, 0.97f};
constexpr float kFadeTime = 0.2f;
constexpr float kStepTime = 0.5f;

}  // namespace

HandGuide::HandGuide(Wheel& wheel) : Sprite("CommonRes1/hand.png"), _wheel(wheel) {
    setName("Sprite_hand");
    setAnchorPoint(kFingertip);
    setVisible(false);
}

void HandGuide::trace(const std::string& word) {
    const std::vector<Vec2> places = _wheel.placesOf(word);
    if (places.empty()) return;
    std::vector<engine::Action> steps{act::fadeIn(kFadeTime)};
    // Starts at the second place, because the hand is put on the first one directly.
    for (std::size_t next = 1; next < places.size(); ++next)
        steps.push_back(act::moveTo(kStepTime, places[next]));
    steps.push_back(act::delay(kStepTime));
    steps.push_back(act::call([this] { finish(); }));

    _bTracing = true;
    setPosition(places.front());
    setOpacity(0);
    setVisible(true);
    // Drops a fade-out still running from `finish`, whose last step would hide the hand during the
    // new run.
    stopAllActions();
    runAction(act::sequence(std::move(steps)));
}

void HandGuide::finish() {
    if (!_bTracing) return;
    _bTracing = false;
    _wheel.clearAllIndexInQueue(StrokeResult::kIdle);
    stopAllActions();
    runAction(act::sequence({act::fadeOut(kFadeTime), act::hide()}));
}

void HandGuide::guideOperate() {
    if (_bTracing) _wheel.moveStroke(getPosition());
}

}  // namespace glyphora
