/*
 * Reads a score line by line, where the first word is a command or the name of an instrument. The
 * reader carries phrases, step length and bar length from line to line, even into the next piece,
 * while notes and settings go to the piece begun last. Instrument lines are expanded into tokens,
 * then walked step by step into notes with times in seconds. Whatever throws on the way gets the
 * file and line number added in readScore.
 */
#include "Score.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace sound_maker {
namespace {

using Tokens = std::vector<std::string>;

constexpr double kOffBeatGain = 0.8;

template <typename T>
T next(std::istream& line) {
    T value;
    if (!(line >> value)) throw std::runtime_error("a value is missing");
    return value;
}

/// The frequency of a name such as "A4". There are no sharps or flats: the whole game is in C major.
double pitchOf(const std::string& name) {
    // The index of a letter is its semitone above C, with blanks for the black keys. A4 gives 4 *
    // 12 + 9 - 57 = 0 and so 440 Hz, C5 gives 3 and so 523.25 Hz.
    constexpr std::string_view kSemitones = "C D EF G A B";
    constexpr int kA4 = 4 * 12 + 9;
    const size_t semitone = name.size() == 2 ? kSemitones.find(name[0]) : std::string_view::npos;
    if (semitone == std::string_view::npos || name[1] < '1' || name[1] > '7') {
        throw std::runtime_error(fmt::format("\"{}\" is neither a note nor a phrase", name));
    }
    return 440 * std::exp2(((name[1] - '0') * 12 + int(semitone) - kA4) / 12.0);
}

// Takes "A4" or a glide such as "A4>C5". Without a glide both pitches are equal, which pitchAt()
// takes as steady.
Tone toneOf(const std::string& text, double seconds) {
    const size_t glide = text.find('>');
    const double pitch = pitchOf(text.substr(0, glide));
    return {pitch, glide == std::string::npos ? pitch : pitchOf(text.substr(glide + 1)), seconds};
}

class Reader {
public:
    void read(const std::string& text) {
        // Everything from "#" on is a comment. A line with nothing before it is skipped below.
        std::istringstream line(text.substr(0, text.find('#')));
        std::string command;
        if (!(line >> command)) return;
        if (command == "effect" || command == "loop") {
            _tPieces.push_back({.file = next<std::string>(line), .isLoop = command == "loop"});
        } else if (command == "phrase") {
            const auto name = next<std::string>(line);
            // Expanded right here, so a phrase can use those defined above it, and redefining one
            // of them later does not change it.
            _tPhrases[name] = expand(line);
        } else if (command == "step") {
            _fStepSeconds = next<double>(line);
        } else if (command == "bar") {
            // At least 1, because playLine divides by it.
            _nStepsInBar = std::max(1, next<int>(line));
        } else if (command == "level") {
            piece().level = next<double>(line);
        } else if (command == "reverb") {
            piece().reverb = next<double>(line);
        } else if (command == "say") {
            std::getline(line >> std::ws, piece().words);
        } else {
            playLine(Instrument::named(command), line);
        }
    }

    const std::vector<Piece>& pieces() const { return _tPieces; }

private:
    Piece& piece() {
        if (_tPieces.empty()) throw std::runtime_error("\"effect\" or \"loop\" has to come first");
        return _tPieces.back();
    }

    /// The rest of the line, with phrases and repeats written out.
    Tokens expand(std::istream& line) const {
        Tokens tokens;
        for (std::string token; line >> token;) {
            const size_t star = token.find('*');
            const std::string name = token.substr(0, star);
            // A name that is no phrase stands for itself. With the phrase "a" as C4 E4, "a*2"
            // gives C4 E4 C4 E4, and "G4*3" gives G4 three times.
            const Tokens once = _tPhrases.contains(name) ? _tPhrases.at(name) : Tokens{name};
            const int times = star == std::string::npos ? 1 : std::stoi(token.substr(star + 1));
            for (int i = 0; i < times; ++i) tokens.insert(tokens.end(), once.begin(), once.end());
        }
        return tokens;
    }

    void playLine(const Instrument& instrument, std::istream& line) {
        // Braces evaluate their values from left to right, so the gain is read from the line
        // before the pan.
        const Note player{
            .instrument = &instrument, .gain = toGain(next<double>(line)), .pan = next<double>(line)};
        const Tokens tokens = expand(line);
        int step = 0;
        for (auto token = tokens.begin(); token != tokens.end(); ++token) {
            if (*token == "|") {
                // A bar sign takes no time and only checks the count. With 8 steps in a bar, one
                // after step 14 fails and names bar 14 / 8 + 1 = 2.
                if (step % _nStepsInBar == 0) continue;
                throw std::runtime_error(fmt::format("bar {} has the wrong length", step / _nStepsInBar + 1));
            }
            // A dot is a rest and a dash prolongs the note before it, so both only advance the
            // step here. "C4 - - ." makes one note of three steps, found by looking ahead to the
            // first token that is no dash. A bar sign ends that search as well.
            if (*token != "." && *token != "-") {
                const auto end =
                    std::find_if(token + 1, tokens.end(), [](auto& later) { return later != "-"; });
                playChord(player, *token, step, end - token);
            }
            ++step;
        }
        endLine(step * _fStepSeconds);
    }

    // Takes the note by value, since its start moves on by the strum for each name. On a pluck,
    // "C4+E4+G4" starts at 0, 18 and 36 milliseconds after its step.
    void playChord(Note note, const std::string& chord, int step, int steps) {
        note.start = step * _fStepSeconds;
        // In loops every second step is played softer, which gives the music a pulse.
        if (piece().isLoop && step % 2 == 1) note.gain *= kOffBeatGain;
        std::istringstream names(chord);
        for (std::string name; std::getline(names, name, '+'); note.start += note.instrument->strum) {
            note.tone = toneOf(name, steps * _fStepSeconds);
            piece().notes.push_back(note);
        }
    }

    void endLine(double seconds) {
        // Compared in whole samples, so rounding in the seconds does not matter. The first line of
        // a loop sets the length, while in an effect the longest line counts.
        if (piece().isLoop && piece().seconds > 0 && toSamples(seconds) != toSamples(piece().seconds)) {
            throw std::runtime_error("the lines of a loop have to be equally long");
        }
        piece().seconds = std::max(piece().seconds, seconds);
    }

    std::vector<Piece> _tPieces;
    std::map<std::string, Tokens> _tPhrases;
    double _fStepSeconds = 0.1;
    int _nStepsInBar = 1;
};

}  // namespace

std::vector<Piece> readScore(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    Reader reader;
    int number = 1;
    for (std::string line; std::getline(file, line); ++number) {
        try {
            reader.read(line);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", path, number, error.what()));
        }
    }
    return reader.pieces();
}

}  // namespace sound_maker
