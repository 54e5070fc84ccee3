#pragma once

#include <optional>

#include "platform/Singleton.h"

namespace glyphora {

/// What holds for one run of the game, whatever the language, and is never stored.
struct RunState : platform::Singleton<RunState> {
    bool loginReturn = false;              ///< The account service has answered the login.
    std::optional<float> adaptationScale;  ///< Kept by `getAdaptationScale`.
};

inline RunState& runState() {
    return RunState::getInstance();
}

}  // namespace glyphora
