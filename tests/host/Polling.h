#pragma once

#include <unistd.h>

namespace host {

/// Runs frames until `isDone`, and says whether that came about before patience ran out.
bool pollUntil(auto& service, auto isDone) {
    for (int frame = 0; frame < 60'000 && !isDone(); ++frame) {
        service.poll();
        usleep(1000);
    }
    return isDone();
}

bool pollUntilIdle(auto& service) {
    return pollUntil(service, [&] { return !service.isBusy(); });
}

}  // namespace host
