#pragma once

#include <string>

// The middle part of an event-log line: thirteen fields about the game, the device and the player, each
// behind a comma, and a final comma.
namespace glyphora {

std::string getLogBase();
/// For the line that is posted before the saved state is loaded: the player's fields are all 0.
std::string getStartLogBase();

}  // namespace glyphora
