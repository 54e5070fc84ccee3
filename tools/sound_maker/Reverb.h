#pragma once

#include "Signal.h"

namespace sound_maker {

/// Adds a soft room at `gain`, and lengthens the sound until the room has died away.
void addReverb(Stereo& sound, double gain, double decaySeconds);

}  // namespace sound_maker
