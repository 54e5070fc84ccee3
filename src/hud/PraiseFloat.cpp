/*
 * Shows one word of praise, from a layout chosen by the length of the run. The constructor picks
 * the layout, initView() puts in the picture for the current library's language, and initContrl()
 * starts the animation. Its finishing frame event runs the callback and then removes the node.
 */
#include "hud/PraiseFloat.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/AudioManager.h"
#include "engine/Sprite.h"
#include "player/Library.h"
#include "player/ScreenFit.h"

namespace glyphora {
namespace {

// A layout, the sprite in it that carries the word, and the stem of that word's picture file.
struct Look {
    const char* name;
    const char* artSprite;
    const char* picture;
};

/// In the order of `kPraises`.
constexpr Look kLooks[] = {
    {"FloatWellDoneNode", "Sprite_well_done2", "PJ_WELLDONE"},
    {"FloatGreatNode", "Sprite_great2", "PJ_GREAT"},
    {"FloatAmazingNode", "Sprite_amazing4", "PJ_AMAZING"},
    {"FloatUnbelievableNode", "Sprite_unbelievable4", "PJ_UNBELIEVABLE"},
    {"FloatExcellentNode", "Sprite_excellent4", "PJ_EXCELLENT"},
};

const Look& lookOf(const Praise& praise) {
    // Needs `kPraises` to rise by one combo per entry and to be no longer than this table. If it
    // began at 2, combo 4 would give index 2, "FloatAmazingNode".
    return kLooks[praise.combo - kPraises.front().combo];
}

}  // namespace

// Only a reference to `praise` is kept, so it must outlive this node.
PraiseFloat::PraiseFloat(const Praise& praise, std::function<void()> overCallFunc)
    : WithView(lookOf(praise).name), _praise(praise), _funcCallBack(std::move(overCallFunc)) {}

void PraiseFloat::initView() {
    const Handle<engine::Sprite> word = view().child(lookOf(_praise).artSprite);
    word->setSpriteFrame(
        fmt::format("{}1/{}_{}.png", _strPicName, lookOf(_praise).picture, flagOf(currentLibrary())));
    setScale(getAdaptationScale());
}

void PraiseFloat::initContrl() {
    // The voice is played in the English library only; the others get the picture alone.
    if (currentLibrary() == Language::EN) playEffect(_praise.voice);
    view().play("praise");
}

void PraiseFloat::onFrameEvent(FrameEventFlags flags) {
    if (!flags.finish) return;
    // The member is emptied before the call, so the callback cannot run twice. Removal comes last
    // because it may destroy this object.
    if (const auto callBack = std::exchange(_funcCallBack, nullptr)) callBack();
    removeFromParent();
}

}  // namespace glyphora
