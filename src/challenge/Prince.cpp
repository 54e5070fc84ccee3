/*
 * Drives a figure whose animations are named by balloon count and motion, such as "3_up". Moves
 * and finger drags share one position: glide() hands small steps to shift(), which moves the node,
 * or the drag's origin while a finger holds him, so both add up. mixPrinceAnimation() queues the
 * motions, and an event from the skeleton clears that record and returns him to standing.
 */
#include "challenge/Prince.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/Log.h"

namespace glyphora {
namespace {

constexpr float kRiseSeconds = 1.4f;
constexpr float kSinkSeconds = 1.33f;
/// One step up or down, as a share of his height.
constexpr float kStep = 0.1f;
/// The share of the figure by which he can be picked up.
constexpr float kGrip = 0.8f;
/// A drag turns him once it has moved him this far sideways.
constexpr float kTurnDistance = 5;

}  // namespace

Prince::Prince(Size panel, int lives) : Skeleton("boy"), _panel(panel), _nLives(lives) {
    setName("Prince");
    setPosition({-0.4f * panel.width, panel.height});
    updateSkeletonStandWithLife();
    setEventCallback([this](const std::string& name) { onFrameEvent(name); });
    _pBubbleDialogView = addChild(create<BubbleDialog>());
    _pBubbleDialogView->setVisible(false);
}

void Prince::dropIn(Callback landed) {
    // The distance is worked out from where he is now. With a panel 600 high he starts at 600 and
    // travels -660, which ends at -60, a tenth below the centre.
    runAction(act::sequence(
        {act::delay(0.5f), glide(1, -_panel.height / 10 - getPosition().y, Ease::kBackOut), act::call([this] {
             // Until now he could be above his bounds.
             _bLanded = true;
             setPosition(fixedPrincePosition(getPosition()));
         }),
         act::call(std::move(landed))}));
}

void Prince::princeSay(const std::string& text) {
    _pBubbleDialogView->setVisible(true);
    _pBubbleDialogView->setPosition({_pBubbleDialogView->say(text).width / 2 - 30, 50});
}

void Prince::rise(Callback done) {
    mixPrinceAnimation(_nLives, "up");
    movePrinceNode(false, std::move(done));
}

void Prince::princeLoseLife(Callback done) {
    // The burst is heard at once, so it does not wait its turn behind a cheer.
    _plastAnimationName.clear();
    // The old count must still stand here: losing one of 3 lives plays "3_down". Were the count
    // lowered first, the last life would go without any animation, since 0 balloons play none.
    mixPrinceAnimation(_nLives, "down");
    _nLives = std::max(0, _nLives - 1);
    movePrinceNode(true, std::move(done));
}

void Prince::movePrinceNode(bool down, Callback done) {
    cclog(fmt::format("updateSkeletonVerMoveAnimation:{} down:{}", _nLives, down));
    // This reads the count after a loss, so sinking with the last life takes 2.66 seconds instead
    // of 1.33.
    const float seconds = (down ? kSinkSeconds : kRiseSeconds) * (_nLives == 0 ? 2 : 1);
    const float distance = (down ? -kStep : kStep) * getFigureBox().height;
    runAction(act::sequence({glide(seconds, distance), act::call(std::move(done))}));
}

engine::Action Prince::glide(float seconds, float distance, Ease curve) {
    return act::tween(
        seconds,
        [this, distance, gone = 0.f](float share) mutable {
            // The tween reports progress so far, while shift() wants only the new part. Over a
            // distance of 100, shares of 0.25 and then 0.6 move him 25 and then 35.
            shift(distance * (share - std::exchange(gone, share)));
        },
        curve);
}

void Prince::shift(float distance) {
    if (_drag) {
        // The finger holds him where the move would have taken him, give or take the drag.
        _drag->origin.y += distance;
        return setPosition(fixedPrincePosition(_drag->origin + _drag->offset));
    }
    const Vec2 moved = getPosition() + Vec2{0, distance};
    // Clamping before he has landed would pull him from his start above the panel straight down to
    // the upper bound.
    setPosition(_bLanded ? fixedPrincePosition(moved) : moved);
}

Vec2 Prince::fixedPrincePosition(Vec2 position) const {
    return {std::clamp(position.x, -_panel.width / 2, _panel.width / 2),
            std::clamp(position.y, -0.55f * _panel.height, 0.15f * _panel.height)};
}

void Prince::beginDrag(Vec2 point) {
    const Size grip = getFigureBox().size() * kGrip;
    const Vec2 place = getWorldPosition();
    // The box reaches a third of its height below his position and two thirds above it.
    if (!Rect{place.x - grip.width / 2, place.y - grip.height / 3, grip.width, grip.height}.contains(point))
        return;
    _drag = Drag{getPosition(), point, getPosition().x, {}};
}

void Prince::drag(Vec2 point) {
    if (!_drag) return;
    // Origin and offset stay unclamped, so a finger that overshoots the edge must come back before
    // he leaves it.
    _drag->offset = point - _drag->touchBegin;
    setPosition(fixedPrincePosition(_drag->origin + _drag->offset));
    const float sideways = getPosition().x - _drag->lastFacingX;
    // The reference point moves only when he turns, so slow drags add up: two steps of 3 make 6
    // and turn him.
    if (std::abs(sideways) <= kTurnDistance) return;
    updateSkeletonLeftRightMoveAnimation(sideways > 0 ? Lean::kRight : Lean::kLeft);
    _drag->lastFacingX = getPosition().x;
}

void Prince::updateSkeletonLeftRightMoveAnimation(Lean lean) {
    if (std::exchange(_princeLeftRightMoveState, lean) == lean) return;
    const bool left = lean == Lean::kLeft;
    cclog(fmt::format("updateSkeletonLeftRightMoveAnimation:{} left:{}", _nLives, left));
    mixPrinceAnimation(_nLives, left ? "left" : "right");
}

void Prince::mixPrinceAnimation(int balloons, const char* motion) {
    const std::string name = std::to_string(balloons) + "_" + motion;
    if (balloons == 0 || name == _plastAnimationName) return;
    // The first motion cuts off standing, while later ones wait for their turn.
    _plastAnimationName.empty() ? setAnimation(name, false) : addAnimation(name, false);
    _plastAnimationName = name;
}

void Prince::onFrameEvent(const std::string& name) {
    cclog("AnswerPrinceNode:onFrameEvent>>" + name);
    _plastAnimationName.clear();
    // Forgetting the lean lets the same drag direction play its animation again.
    _princeLeftRightMoveState = Lean::kNone;
    updateSkeletonStandWithLife();
}

void Prince::updateSkeletonStandWithLife() {
    cclog(fmt::format("updateSkeletonStandWithLife:{}", _nLives));
    if (_nLives > 0) setAnimation(std::to_string(_nLives) + "_stand", true);
}

}  // namespace glyphora
