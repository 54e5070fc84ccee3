#pragma once

#include <string>

#include "hud/ControlGate.h"

// What flies across the screen, above every dialog. A flight belongs to the scene, so it ends, and calls
// back, even when the level is left meanwhile. The gate is closed while it moves.
namespace glyphora {

void flyParticles(ControlGate& gate, const std::string& file, platform::Vec2 from, platform::Vec2 to,
                  Controls::Done done);
void flyCoins(ControlGate& gate, int coins, platform::Vec2 from, platform::Vec2 to, Controls::Done done);

}  // namespace glyphora
