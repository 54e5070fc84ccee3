#pragma once

#include <algorithm>
#include <array>

#include "core/Sounds.h"

namespace glyphora {

/// What is said for a run of correct words.
struct Praise {
    int combo;
    const char* textKey;
    const char* voice;

    /// The praise for the longest runs, which is an achievement.
    bool isHighest() const;
};

inline constexpr std::array kPraises{
    Praise{2, "LANG_FLOAT_WELL_DONE", strSoundWelldone},
    Praise{3, "LANG_FLOAT_GREAT", strSoundGreat},
    Praise{4, "LANG_FLOAT_AMAZING", strSoundAmazing},
    Praise{5, "LANG_FLOAT_UNBELIEVABLE", strSoundUnbelievable},
    Praise{6, "LANG_FLOAT_EXCELLENT", strSoundExcellent},
};

inline bool Praise::isHighest() const {
    return combo == kPraises.back().combo;
}

/// Null for a single word.
inline const Praise* praiseFor(int combo) {
    const auto found = std::find_if(kPraises.rbegin(), kPraises.rend(),
                                    [combo](const Praise& praise) { return praise.combo <= combo; });
    return found == kPraises.rend() ? nullptr : &*found;
}

}  // namespace glyphora
