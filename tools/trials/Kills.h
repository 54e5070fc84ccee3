#pragma once

#include <cstdint>

namespace trials {

/// Kills the seed's player with SIGKILL at a random moment of rough play, starts the game again, and does so
/// `kills` times. Fails unless each start finds the coins, words and progress with which the last frame or
/// the interrupted one ended, or when a frame pays a level's reward without its progress, or the reverse.
void runKills(std::uint64_t seed, int kills);

}  // namespace trials
