#pragma once

#include "Score.h"
#include "Studio.h"

namespace sound_maker {

/// The finished sound of a piece, at its level. An effect starts at once and fades to zero. A loop has
/// exactly its written length, and what rings past its end sounds at its beginning.
Stereo mix(const Piece& piece, const Studio& studio);

/// The power of the loudest fifth of a second, weighted roughly as the ear does, in decibels from full scale.
double loudness(const Stereo& sound);

/// The largest sample, in decibels from full scale.
double peak(const Stereo& sound);

}  // namespace sound_maker
