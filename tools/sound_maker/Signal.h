#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace sound_maker {

constexpr int kSampleRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;

/// One instant of a stereo signal. Full scale is 1.
struct Frame {
    float left = 0;
    float right = 0;

    Frame& operator+=(Frame other) { return *this = {left + other.left, right + other.right}; }
    Frame operator*(double gain) const { return {float(left * gain), float(right * gain)}; }
    float peak() const { return std::fmax(std::abs(left), std::abs(right)); }
};

using Mono = std::vector<float>;
using Stereo = std::vector<Frame>;

inline size_t toSamples(double seconds) {
    return std::lround(seconds * kSampleRate);
}
inline double toSeconds(size_t samples) {
    return double(samples) / kSampleRate;
}
inline double toGain(double decibels) {
    return std::pow(10, decibels / 20);
}
inline double toDecibels(double gain) {
    return 20 * std::log10(gain);
}

/// Goes from 0 to 1 as `progress` does, without a corner at either end, and stays there.
inline double ease(double progress) {
    if (progress <= 0) return 0;
    return progress >= 1 ? 1 : 0.5 - 0.5 * std::cos(progress * std::numbers::pi);
}

/// A gentle filter of 6 dB an octave. What it leaves out of its input is the matching high-pass.
class LowPass {
public:
    explicit LowPass(double hertz) : _fRate(1 - std::exp(-kTurn * hertz / kSampleRate)) {}
    double operator()(double input) { return _fLevel += _fRate * (input - _fLevel); }

private:
    double _fRate;
    double _fLevel = 0;
};

}  // namespace sound_maker
