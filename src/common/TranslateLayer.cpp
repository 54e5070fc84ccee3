/*
 * Plays the curtain's animation and acts when it ends: the callback runs first, then an opening
 * curtain removes itself. The drawn number lives in the save manager because closing and opening
 * are the work of separate layers.
 */
#include "common/TranslateLayer.h"

#include "core/Helpers.h"
#include "online/Advertising.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/SaveManager.h"
#include "screen/SceneManager.h"

namespace glyphora {
namespace {

constexpr int kVariants = 3;

}  // namespace

void TranslateLayer::initView() {
    int& variant = saveManager()._lastRandomNum;
    if (!isOpening()) {
        // A closing that draws 2 plays "out2", and an opening that finds 2 there plays "in2".
        variant = getRandomNumBetween(1, kVariants);
        cst::helpFunc().hideADBanner();
    }
    view().play((isOpening() ? "in" : "out") + std::to_string(variant));
}

void TranslateLayer::onFrameEvent(FrameEventFlags flags) {
    if (flags.sound) playEffect(strSoundCurtain);
    if (!flags.finish) return;
    if (_tArgs.callBack) _tArgs.callBack();
    if (!isOpening()) return;
    removeFromParent();
    if (sceneManager().getCurSession() == kType::kSession::kGaming) showBannerADS();
}

}  // namespace glyphora
