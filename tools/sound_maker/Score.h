#pragma once

#include <string>
#include <vector>

#include "Instrument.h"

namespace sound_maker {

struct Note {
    const Instrument* instrument = nullptr;
    Tone tone;
    double start = 0;  ///< in seconds
    double gain = 1;
    double pan = 0;  ///< from -1, left, to 1, right
};

/// Everything that goes into one sound file.
struct Piece {
    std::string file;
    bool isLoop = false;
    double seconds = 0;   ///< the written length, without what rings on
    double level = 0;     ///< in decibels from the common loudness
    double reverb = 0.2;  ///< the gain of the room
    std::string words;    ///< spoken over the notes
    std::vector<Note> notes;
};

/// Reads the pieces of a score file, whose notation docs/sound.md describes. A mistake throws, naming its
/// line.
std::vector<Piece> readScore(const std::string& path);

}  // namespace sound_maker
