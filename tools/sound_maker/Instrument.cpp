/*
 * Builds single notes by adding up sines and filtered noise. A table holds the voices, and play()
 * sums one decaying sine for each partial, adds noise where the voice has breath, and then shapes
 * the whole with a smooth rise and fall. Sines and noise take their frequency from the same pitch
 * curve, so they glide together.
 */
#include "Instrument.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>
#include <stdexcept>

namespace sound_maker {
namespace {

constexpr double kC5 = 523.25;
constexpr double kHighestPartial = 12000;
// So long that a partial hardly falls: on C5, exp(-2 / 60) or 97% is left after two seconds.
constexpr double kSustained = 60;
constexpr double kVibratoHertz = 5;
constexpr double kVibratoOnset = 0.6;
constexpr double kBreathWidth = 0.6;

// A tuned bar has its overtones near 4 and 10 times the pitch, a plain metal one near 2.76 and 5.4.
// Partials a hair apart beat slowly, which makes a bell shimmer and a pad sound like several players.
const std::vector<Instrument> kInstruments = {
    {.name = "marimba",
     .partials = {{1, 1, 0.24}, {2, 0.05, 0.1}, {4, 0.3, 0.05}, {9.9, 0.07, 0.014}},
     .attack = 0.002,
     .release = 0.7},
    {.name = "wood",
     .partials = {{1, 1, 0.035}, {2.6, 0.35, 0.015}, {4, 0.15, 0.008}},
     .attack = 0.0015,
     .release = 0.15},
    {.name = "bell",
     .partials = {{1, 0.8, 0.6},
                  {1.002, 0.2, 0.8},
                  {2, 0.22, 0.3},
                  {3, 0.08, 0.16},
                  {4.07, 0.08, 0.08},
                  {5.4, 0.03, 0.03}},
     .attack = 0.002,
     .release = 1.5},
    {.name = "chime",
     .partials = {{1, 0.8, 0.22}, {1.004, 0.2, 0.26}, {2.76, 0.2, 0.07}, {5.4, 0.07, 0.03}},
     .attack = 0.0015,
     .release = 0.6},
    {.name = "pluck",
     .partials = {{1, 1, 0.45},
                  {2.001, 0.5, 0.26},
                  {3.003, 0.26, 0.16},
                  {4.006, 0.13, 0.1},
                  {5.01, 0.07, 0.07},
                  {6.02, 0.04, 0.05},
                  {8.04, 0.02, 0.03}},
     .attack = 0.004,
     .release = 0.8,
     .strum = 0.018},
    {.name = "bass",
     .partials = {{1, 1, 0.4}, {2, 0.55, 0.28}, {3, 0.25, 0.16}, {4, 0.1, 0.1}},
     .attack = 0.01,
     .release = 0.18},
    {.name = "flute",
     .partials = {{1, 1, 3}, {2, 0.24, 2}, {3, 0.1, 2}, {4, 0.025, 1}},
     .attack = 0.06,
     .release = 0.12,
     .breath = 0.1,
     .vibrato = 0.004},
    {.name = "pad",
     .partials = {{1, 0.6, kSustained},
                  {0.997, 0.2, kSustained},
                  {1.0035, 0.2, kSustained},
                  {1.997, 0.16, kSustained},
                  {2.004, 0.12, kSustained},
                  {2.996, 0.07, kSustained},
                  {4.005, 0.03, kSustained}},
     .attack = 0.6,
     .release = 0.7},
    {.name = "bubble", .partials = {{1, 1, 0.07}, {2, 0.12, 0.04}}, .attack = 0.004, .release = 0.08},
    {.name = "air", .attack = 0.12, .release = 0.16, .breath = 1},
    {.name = "snap", .attack = 0.001, .release = 0.05, .breath = 1},
};

// Glides by ratio, so that it moves evenly to the ear: from 440 to 880 Hz the middle is 440 *
// sqrt(2), about 622 Hz. Once the written time is over, ease() stays at 1 and the release rings at
// the end pitch.
double pitchAt(const Tone& tone, double time) {
    if (tone.endPitch == tone.pitch) return tone.pitch;
    return tone.pitch * std::pow(tone.endPitch / tone.pitch, ease(time / tone.seconds));
}

void addPartial(Mono& sound, const Instrument::Partial& partial, const Tone& tone, double vibrato) {
    // Judged by the highest pitch of the glide, so a partial is there for the whole note or not at
    // all. The marimba's 9.9 sounds on C6 at about 10360 Hz but is dropped on E6, where it would
    // be at 13053 Hz.
    if (partial.ratio * std::max(tone.pitch, tone.endPitch) > kHighestPartial) return;
    // The factor for one sample, which multiplies up to 1/e over the decay time. Two octaves below
    // C5 the square root is 2, so a partial rings twice as long.
    const double fall = std::exp(-1 / (partial.decay * std::sqrt(kC5 / tone.pitch) * kSampleRate));
    double gain = partial.gain;
    double phase = 0;
    for (size_t i = 0; i < sound.size(); ++i, gain *= fall) {
        const double time = toSeconds(i);
        const double waver = vibrato * ease(time / kVibratoOnset) * std::sin(kTurn * kVibratoHertz * time);
        sound[i] += gain * std::sin(phase);
        // The phase is summed from the frequency of the moment. Multiplying time by a changing
        // frequency instead would bend the pitch wrongly during glides and vibrato.
        phase += kTurn * partial.ratio * pitchAt(tone, time) * (1 + waver) / kSampleRate;
    }
}

/// White noise through a state-variable band-pass that follows the pitch.
void addBreath(Mono& sound, double gain, const Tone& tone) {
    // Seeded by the pitch, so a note gets the same noise on every run and the sound files can be
    // made again alike.
    std::minstd_rand chance(std::lround(tone.pitch));
    LowPass soften(2 * std::max(tone.pitch, tone.endPitch));
    double low = 0;
    double band = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        const double noise = 2.0 * chance() / std::minstd_rand::max() - 1;
        const double tuning = kTurn * pitchAt(tone, toSeconds(i)) / kSampleRate;
        // One filter step: `low` moves by the old band, then `band` by the new low. Keep this
        // order, as the filter's stability depends on it. The width damps the band, so a smaller
        // one gives a narrower, more pitched noise.
        low += tuning * band;
        band += tuning * (noise - low - kBreathWidth * band);
        sound[i] += gain * soften(band);
    }
}

}  // namespace

const Instrument& Instrument::named(std::string_view name) {
    const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
    if (found == kInstruments.end()) throw std::runtime_error(fmt::format("no instrument \"{}\"", name));
    return *found;
}

Mono Instrument::play(const Tone& tone) const {
    Mono sound(toSamples(tone.seconds + release));
    for (const Partial& partial : partials) addPartial(sound, partial, tone, vibrato);
    if (breath > 0) addBreath(sound, breath, tone);
    for (size_t i = 0; i < sound.size(); ++i) {
        // The fall is counted back from the last sample, where it reaches zero, and takes up just
        // the release that was added to the length. Both factors run over the finished sum, so
        // partials and noise share one envelope.
        sound[i] *= ease(toSeconds(i) / attack) * ease(toSeconds(sound.size() - 1 - i) / release);
    }
    return sound;
}

}  // namespace sound_maker
