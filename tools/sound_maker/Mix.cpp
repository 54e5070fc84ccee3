/*
 * Turns a piece into finished stereo sound: notes and spoken words are laid into one buffer, the
 * room is added, the end is folded or trimmed, and the level is set. The order matters, since the
 * room's tail has to exist before it is folded or cut, and each of these steps changes the
 * loudness that the last one measures.
 */
#include "Mix.h"

#include <algorithm>
#include <stdexcept>

#include "Reverb.h"

namespace sound_maker {
namespace {

// In decibels. The ceiling leaves room for effects that sound together, and over the music.
constexpr double kCommonLoudness = -18;
constexpr double kCeiling = -6;
constexpr double kInaudibleBelowPeak = -46;

// In seconds.
constexpr double kLoudnessWindow = 0.2;
constexpr double kEffectRoom = 0.9;
constexpr double kMusicRoom = 2.2;
constexpr double kFadeOut = 0.06;
constexpr double kWordsStart = 0.18;

constexpr double kUnheardHertz = 80;
constexpr double kPresenceHertz = 1700;
constexpr double kPresenceGain = 0.58;

void place(Stereo& sound, const Mono& source, double start, double gain, double pan) {
    const size_t first = toSamples(start);
    // From 0 to a quarter turn, so the squares of both gains add up to 1 and a note keeps its
    // power wherever it is placed. In the middle both are 0.707.
    const double angle = (pan + 1) * kTurn / 8;
    const Frame sides = Frame{float(std::cos(angle)), float(std::sin(angle))} * gain;
    sound.resize(std::max(sound.size(), first + source.size()));
    for (size_t i = 0; i < source.size(); ++i) sound[first + i] += sides * source[i];
}

void wrapRound(Stereo& sound, size_t length) {
    // A tail longer than the loop goes round several times: with a length of 100, sample 250 lands
    // on 50.
    for (size_t i = length; i < sound.size(); ++i) sound[i % length] += sound[i];
    sound.resize(length);
}

void trimTail(Stereo& sound) {
    // Taken from the sound's own peak, so the loudest frame always stays and the buffer cannot run
    // empty.
    const double inaudible = toGain(peak(sound) + kInaudibleBelowPeak);
    while (sound.back().peak() < inaudible) sound.pop_back();
    for (size_t i = 0; i < sound.size(); ++i) {
        sound[i] = sound[i] * ease(toSeconds(sound.size() - 1 - i) / kFadeOut);
    }
}

void setLevel(Stereo& sound, double level) {
    // The smaller gain wins. At a loudness of -24, a peak of -3 and level 0, the loudness asks for
    // +6 dB but the ceiling allows only -3.
    const double gain = toGain(std::min(kCommonLoudness + level - loudness(sound), kCeiling - peak(sound)));
    for (Frame& frame : sound) frame = frame * gain;
}

}  // namespace

Stereo mix(const Piece& piece, const Studio& studio) {
    if (piece.notes.empty()) throw std::runtime_error(piece.file + " has no notes");
    Stereo sound;
    for (const Note& note : piece.notes) {
        place(sound, note.instrument->play(note.tone), note.start, note.gain, note.pan);
    }
    if (!piece.words.empty()) place(sound, studio.speak(piece.words), kWordsStart, 1, 0);
    addReverb(sound, piece.reverb, piece.isLoop ? kMusicRoom : kEffectRoom);
    if (piece.isLoop) {
        wrapRound(sound, toSamples(piece.seconds));
    } else {
        trimTail(sound);
    }
    setLevel(sound, piece.level);
    return sound;
}

double loudness(const Stereo& sound) {
    const size_t window = toSamples(kLoudnessWindow);
    LowPass unheard(kUnheardHertz);
    LowPass belowPresence(kPresenceHertz);
    std::vector<double> energySoFar = {0};
    double loudest = 0;
    for (const Frame& frame : sound) {
        double sample = (frame.left + frame.right) / 2;
        sample -= unheard(sample);
        // Lifts what lies above the presence frequency by up to 1.58 times, about 4 dB.
        sample += kPresenceGain * (sample - belowPresence(sample));
        energySoFar.push_back(energySoFar.back() + sample * sample);
        const size_t last = energySoFar.size() - 1;
        // The difference of two running sums is the energy of one window, without adding it up
        // anew for each frame. Near the start it covers fewer frames but is still divided by a
        // full window, so a very short sound measures quieter.
        loudest = std::max(loudest, energySoFar[last] - energySoFar[last - std::min(last, window)]);
    }
    return toDecibels(std::sqrt(loudest / window));
}

double peak(const Stereo& sound) {
    return toDecibels(std::ranges::max(sound, {}, &Frame::peak).peak());
}

}  // namespace sound_maker
