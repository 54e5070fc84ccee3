#pragma once

#include <span>

#include "album/Sitting.h"

namespace album {

/// A screen, with the play that leads to it and through its main states.
struct Scene {
    const char* name;
    void (*play)(Sitting& sitting);
};

std::span<const Scene> allScenes();

}  // namespace album
