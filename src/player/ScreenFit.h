#pragma once

namespace glyphora {

/// The scale at which dialogs and the board fit this device. Settled at the first call.
float getAdaptationScale();

/// How far a full-screen dialog's banner moves down to clear the notch.
float getNotchDrop();

/// The height kept free for the banner below the level's controls.
float getBannerAdHeight();

}  // namespace glyphora
