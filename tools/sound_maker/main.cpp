/*
 * Turns each piece of the given scores into an MP3 in the output folder and prints its length,
 * loudness and peak. Pieces are finished one by one, so a std::exception ends the run with 1 after
 * earlier files are written.
 */
#include <fmt/core.h>

#include <exception>

#include "Mix.h"

using namespace sound_maker;

int main(int argc, char** argv) try {
    if (argc < 3) {
        fmt::print(stderr, "usage: sound_maker OUTPUT_FOLDER SCORE...\n");
        return 2;
    }
    const Studio studio;
    for (int i = 2; i < argc; ++i) {
        for (const Piece& piece : readScore(argv[i])) {
            const Stereo sound = mix(piece, studio);
            studio.writeMp3(sound, fmt::format("{}/{}", argv[1], piece.file));
            fmt::print("{:24} {:6.2f} s   loudness {:5.1f} dB   peak {:5.1f} dB\n", piece.file,
                       toSeconds(sound.size()), loudness(sound), peak(sound));
        }
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "sound_maker: {}\n", error.what());
    return 1;
}
