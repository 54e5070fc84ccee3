#pragma once

#include <functional>
#include <string>

#include "pilot/Pilot.h"

// A player who knows every answer and only wants to get on. It uses touches and the Back key, and nothing
// else.
namespace trials::bot {

/// Does the one thing that leads on from what is on the screen, and gives the game a moment to answer.
void takeTurn(pilot::Pilot& game);

/// Takes turns until `goal` holds. Fails as stuck when that takes much longer than any level does.
void playUntil(pilot::Pilot& game, const std::string& goalName, const std::function<bool()>& goal);

/// From anywhere into a level that is ready for a stroke, with its controls working.
void reachLevel(pilot::Pilot& game);

/// From anywhere to the result of a level whose every answer was found.
void clearLevel(pilot::Pilot& game);

}  // namespace trials::bot
