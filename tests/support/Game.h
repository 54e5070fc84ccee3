#pragma once

// What a test that plays the game needs.
#include <gmock/gmock.h>

#include "pilot/Game.h"

namespace support {

using pilot::Game;
using pilot::kTestNoon;
using pilot::Player;

}  // namespace support
