#pragma once

#include <cstdint>

namespace platform {

/// A source of chance (SplitMix64). The same seed gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : _nState(seed) {}

    std::uint64_t next() {
        std::uint64_t bits = _nState += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    /// A whole number from `low` to `high`, both included. `low` must not lie above `high`.
    int between(int low, int high) {
        const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
    }

    /// A fraction from `low` up to `high`.
    float uniform(float low, float high) {
        return low + (high - low) * static_cast<float>(next() >> 40) / static_cast<float>(1 << 24);
    }

private:
    std::uint64_t _nState;
};

}  // namespace platform
