#pragma once

#include "platform/Input.h"

namespace host {

/// The game takes a change of more than 1 g between two samples for a shake. The way back to rest is
/// gentler than that, so that one press is one shake.
inline void shake(platform::InputSink& sink) {
    for (const float sideways : {0.f, 1.5f, 0.75f, 0.f}) sink.accelerate({sideways, -1, 0});
}

}  // namespace host
