#pragma once

#include "screen/ScreenRegistry.h"

namespace glyphora {

/// Every screen that is opened by name, with its class.
ScreenRegistry listScreens();

}  // namespace glyphora
