#pragma once

#include <cstdint>

namespace platform {

/// The device's wall clock. The player can set it to anything, also backwards.
class Clock {
public:
    virtual ~Clock() = default;

    /// Whole seconds since the Unix epoch.
    virtual std::int64_t now() const = 0;
};

}  // namespace platform
