#pragma once

#include <array>

#include "challenge/DailyChain.h"
#include "engine/Node.h"

namespace glyphora {

/// The three medals on a chain's progress bar.
struct MedalRow {
    std::array<engine::Handle<engine::Node>, 3> sprites;  ///< Copper, silver, gold.

    engine::Node& operator[](Medal medal) const { return *sprites[static_cast<int>(medal) - 1]; }

    void showUpTo(Medal best) const {
        for (Medal medal : {Medal::kCopper, Medal::kSilver, Medal::kGold})
            (*this)[medal].setVisible(medal <= best);
    }
};

}  // namespace glyphora
