/*
 * Builds a tile from two sprites, the letter being a child of the background, so that the
 * background's tilt and pulse carry the letter along. `initView` makes the sprites, `refreshTheme`
 * gives them their pictures, and the state machine from `initContrl` starts the pulses and
 * motions.
 */
#include "board/LetterNode.h"

#include <fmt/core.h>

#include "board/ThemeArt.h"
#include "core/Helpers.h"
#include "data/ThemeInfo.h"
#include "player/ScreenFit.h"

namespace glyphora {
namespace {

constexpr float kWheelHeightShare = 0.27f;
constexpr int kMaxTilt = 10;
/// The face of a tile lies a little above the middle of its picture.
constexpr float kGlyphHeightShare = 0.52f;
constexpr float kPulseTime = 0.05f;
constexpr float kBigScale = 1.1f;

}  // namespace

Vec2 wheelCentre() {
    return {VisibleRect::width() / 2, VisibleRect::height() * kWheelHeightShare};
}

LetterNode::LetterNode(int index, std::string letter, Vec2 place)
    : Node("LetterNode"), _nIndex(index), _strValue(std::move(letter)), _posDes(place) {}

void LetterNode::initView() {
    _pSpriteLetterBg = add<engine::Sprite>();
    _pSpriteLetterBg->setName("Sprite_bg");
    _pSpriteLetterBg->setRotation(static_cast<float>(getRandomNumBetween(-kMaxTilt, kMaxTilt)));
    _pSpriteLetter = _pSpriteLetterBg->add<engine::Sprite>();
    _pSpriteLetter->setName("Sprite_letter");
    setScale(getAdaptationScale());
}

// The machine enters its idle state while it is constructed, which already pulses the background
// sprite, so `initView` has to run first. The group owns the machine; the raw pointer is kept for
// quick access.
void LetterNode::initContrl() {
    auto machine = std::make_unique<LetterStateMachine>(*this);
    _pStateMachine = machine.get();
    _pStateMachineGroup.addStateMachine(kType::kStateMachine::kLetterStateMachine, std::move(machine));
}

void LetterNode::refreshTheme(int themeID) {
    _pSpriteLetterBg->setSpriteFrame(
        themeFrame(themeID, fmt::format("theme_icon_letter_bg_{}_001.png", _nIndex)));
    _pSpriteLetter->setSpriteFrame(glyphFrame(themeID, _strValue));
    // Read after the new picture is set, so that the letter is placed by the size of the
    // background now in use.
    const Size size = _pSpriteLetterBg->getContentSize();
    _pSpriteLetter->setPosition({size.width / 2, size.height * kGlyphHeightShare});
}

void LetterNode::toState(LetterState state, const LetterStateArgs& args) {
    if (!isState(LetterState::kDisappear)) _pStateMachine->toState(state, args);
}

// Only the size of the background's box is used, centred on the tile's own position. A box of 100
// by 100 gives 80 by 80 for starting a stroke and 50 by 43 for a moving finger.
Rect LetterNode::hitRect(float widthShare, float heightShare) const {
    const Rect box = _pSpriteLetterBg->getBoundingBox();
    return Rect::around(getPosition(), {box.width * widthShare, box.height * heightShare});
}

void LetterNode::scaleAni(Pulse pulse) {
    const bool big = pulse == Pulse::kBig;
    const int tag = big ? nLetterScaleBigActionTag : nLetterScaleSmallActionTag;
    // A pulse of the same kind that is still running goes on undisturbed, while the opposite one
    // is stopped and replaced.
    if (_pSpriteLetterBg->hasAction(tag)) return;
    _pSpriteLetterBg->stopAllActions();
    _pSpriteLetterBg->runAction(act::scaleTo(kPulseTime, (big ? kBigScale : 1) * getAdaptationScale()), tag);
}

}  // namespace glyphora
