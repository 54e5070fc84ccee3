/*
 * Simulates a room with a feedback delay network. Every sample loses its rumble, is smeared by the
 * diffusers and enters eight delays, whose outputs make the stereo answer and are mixed back into
 * their inputs. The room remembers what it heard, so frames have to be passed in order, one call
 * each.
 */
#include "Reverb.h"

#include <array>

namespace sound_maker {
namespace {

// In samples; primes, so that the echoes do not line up.
constexpr std::array<size_t, 4> kDiffuserLengths = {149, 211, 379, 557};
constexpr std::array<size_t, 8> kEchoLengths = {1123, 1361, 1583, 1867, 2143, 2473, 2801, 3191};
constexpr double kDiffusion = 0.62;
constexpr double kDampingHertz = 6000;
constexpr double kRumbleHertz = 250;
constexpr double kDecayDecibels = -60;

// A ring of fixed length. Read oldest() before push(), which overwrites that very sample.
class Delay {
public:
    explicit Delay(size_t length) : _tSamples(length) {}
    double oldest() const { return _tSamples[_nOldest]; }
    void push(double sample) {
        _tSamples[_nOldest] = sample;
        _nOldest = (_nOldest + 1) % _tSamples.size();
    }

private:
    std::vector<double> _tSamples;
    size_t _nOldest = 0;
};

/// All-pass diffusers into a network of delays that feed one another.
class Room {
public:
    explicit Room(double decaySeconds) {
        for (size_t length : kDiffuserLengths) _tDiffusers.emplace_back(length);
        for (size_t length : kEchoLengths) {
            // Longer delays lose more on each pass, so all die away together. For 0.9 seconds,
            // 1123 samples lose 1.7 dB a pass and 3191 lose 4.8.
            _tEchoes.push_back({Delay(length), toGain(kDecayDecibels * toSeconds(length) / decaySeconds)});
        }
    }

    Frame answer(double input) {
        input = diffuse(input - _tRumble(input));
        double mean = 0;
        // Summed before any delay is pushed, since all eight need the mean of the same instant.
        for (const Echo& echo : _tEchoes) mean += echo.delay.oldest() / _tEchoes.size();
        Frame output;
        // Odd echoes go left and even ones right, with half of each side inverted, so the two
        // sides differ.
        for (size_t i = 0; i < _tEchoes.size(); ++i) {
            Echo& echo = _tEchoes[i];
            const double sample = echo.delay.oldest();
            (i % 2 ? output.left : output.right) += i % 4 < 2 ? sample : -sample;
            // A Householder reflection: it mixes the delays and neither adds nor loses energy.
            echo.delay.push(echo.damping(input + sample - 2 * mean) * echo.feedback);
        }
        return output * (1 / std::sqrt(_tEchoes.size()));
    }

private:
    struct Echo {
        Delay delay;
        double feedback;
        LowPass damping{kDampingHertz};
    };

    // Each stage passes all frequencies equally loud but spreads them in time: a single 1 comes
    // out as -0.62, then 0.616, then 0.382, one delay length apart.
    double diffuse(double sample) {
        for (Delay& delay : _tDiffusers) {
            const double fed = sample + kDiffusion * delay.oldest();
            sample = delay.oldest() - kDiffusion * fed;
            delay.push(fed);
        }
        return sample;
    }

    LowPass _tRumble{kRumbleHertz};
    std::vector<Delay> _tDiffusers;
    std::vector<Echo> _tEchoes;
};

}  // namespace

void addReverb(Stereo& sound, double gain, double decaySeconds) {
    Room room(decaySeconds);
    // The added silence gives the echoes time to ring out.
    sound.resize(sound.size() + toSamples(decaySeconds));
    for (Frame& frame : sound) frame += room.answer((frame.left + frame.right) / 2) * gain;
}

}  // namespace sound_maker
