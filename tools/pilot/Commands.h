#pragma once

#include <string>

#include "pilot/Pilot.h"

namespace pilot {

/// Carries out one command, given as a line of JSON, and returns the answer as another.
std::string answerCommand(Pilot& game, const std::string& line);

}  // namespace pilot
