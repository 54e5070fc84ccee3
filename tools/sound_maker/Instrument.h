#pragma once

#include <string_view>
#include <vector>

#include "Signal.h"

namespace sound_maker {

/// A pitch in hertz, held for some seconds, over which it glides to `endPitch`.
struct Tone {
    double pitch = 0;
    double endPitch = 0;
    double seconds = 0;
};

/// A voice made of dying sine partials and of noise filtered around the pitch. Times are in seconds.
struct Instrument {
    struct Partial {
        double ratio;  ///< to the note's pitch
        double gain;
        double decay;  ///< the time in which it falls to 1/e, on C5; lower notes ring longer
    };

    std::string_view name;
    std::vector<Partial> partials;
    double attack = 0.003;
    double release = 0.5;  ///< how long it may ring after the note's written end
    double breath = 0;     ///< the gain of the noise
    double vibrato = 0;    ///< as a share of the pitch
    double strum = 0;      ///< between the notes of a chord

    /// Throws when there is no instrument of that name.
    static const Instrument& named(std::string_view name);

    /// The sound of one note. It starts and ends at zero.
    Mono play(const Tone& tone) const;
};

}  // namespace sound_maker
