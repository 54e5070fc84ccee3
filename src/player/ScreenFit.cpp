/*
 * Works out how far the layout shrinks or shifts for the screen, the notch and the banner. The
 * scale is measured once per run, so later changes of the frame do not reach it, while the notch
 * drop and the banner height are computed at each call and follow the current state.
 */
#include "player/ScreenFit.h"

#include "core/BuildSettings.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/RunState.h"
#include "player/SaveManager.h"

namespace glyphora {
namespace {

constexpr float kScaleWithoutNotch = 0.9f;
constexpr float kNotchClearance = 1.05f;
constexpr float kBannerHeight = 100;

float measureAdaptationScale() {
    if (cst::helpFunc().getSafeTop() == 0) return kScaleWithoutNotch;
    const platform::Size frame = platform::services().canvas.frameSize();
    const float designShape = buildSettings().SCREEN_FIT_SIZE_HEIGHT / buildSettings().SCREEN_FIT_SIZE_WIDTH;
    // A screen taller than the design gives a scale below 1. A design of 1280 by 720 on a frame of
    // 2400 by 1080 gives 1.778 / 2.222 = 0.8.
    return designShape / (frame.height / frame.width);
}

}  // namespace

float getAdaptationScale() {
    std::optional<float>& scale = runState().adaptationScale;
    if (!scale) scale = measureAdaptationScale();
    return *scale;
}

float getNotchDrop() {
    return kNotchClearance * cst::helpFunc().getSafeTop();
}

float getBannerAdHeight() {
    return isMobilePlatform() && saveManager()._strShowBannerAdState ? kBannerHeight : 0;
}

}  // namespace glyphora
