#pragma once

#include <functional>

#include "engine/Widget.h"

namespace glyphora {

/// Has a tap on `face`, a row of a scrolling list, run `action`. A drag scrolls the list instead, but clicks
/// all the same.
void onRowTap(engine::Widget& face, std::function<void()> action);

}  // namespace glyphora
