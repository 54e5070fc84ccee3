#include "Studio.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace sound_maker {
namespace {

/// Higher, livelier and a little slower than the voice reads by itself.
constexpr auto kVoice =
    "-voice slt --setf int_f0_target_mean=215 --setf int_f0_target_stddev=42 --setf duration_stretch=1.1";

/// A slightly smaller throat sounds like a smile. Then less boom, more presence, a softer "s" and even
/// syllables.
constexpr auto kVoiceEffects =
    "gain -9 speed 1.06 rate -v 44100 highpass 120 equalizer 230 1q -4 equalizer 2800 0.6q 5 "
    "equalizer 7200 2q -3 norm -3 silence 1 0.005 0.6% reverse silence 1 0.002 0.3% fade h 0.01 reverse "
    "fade h 0.008 compand 0.004,0.08 6:-60,-60,-24,-18,0,-8 0 -20 0.004 norm -1";

/// lame's header frame records the encoder's delay and padding, which the decoder then leaves out.
constexpr auto kEncoding = "--quiet --noreplaygain -V 4 -q 0 --resample 44.1";

using Arguments = std::vector<std::string>;

Arguments split(const std::string& text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

/// Runs the command that the groups make up together, without a shell.
void run(std::vector<Arguments> groups) {
    std::vector<char*> command;
    for (Arguments& group : groups) {
        for (std::string& argument : group) command.push_back(argument.data());
    }
    command.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, command[0], nullptr, nullptr, command.data(), environ) != 0 ||
        waitpid(child, &status, 0) < 0 || status != 0) {
        throw std::runtime_error(groups[0][0] + " is missing or has failed");
    }
}

}  // namespace

Studio::Studio() : _strFolder(std::filesystem::temp_directory_path() / "sound_maker.XXXXXX") {
    if (!mkdtemp(_strFolder.data())) throw std::runtime_error("cannot make " + _strFolder);
}

Studio::~Studio() {
    std::error_code ignored;
    std::filesystem::remove_all(_strFolder, ignored);
}

Mono Studio::speak(const std::string& words) const {
    const std::string spoken = _strFolder + "/spoken.wav";
    const std::string polished = _strFolder + "/polished.f32";
    const bool isPhones = words.starts_with("pau ");
    run({{"flite"}, split(kVoice), {isPhones ? "-p" : "-t", words, "-o", spoken}});
    run({{"sox", "-R", spoken, polished}, split(kVoiceEffects)});

    Mono voice(std::filesystem::file_size(polished) / sizeof(float));
    std::ifstream file(polished, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(voice.data()), voice.size() * sizeof(float))) {
        throw std::runtime_error("cannot read " + polished);
    }
    return voice;
}

void Studio::writeMp3(const Stereo& sound, const std::string& path) const {
    const std::string raw = _strFolder + "/mix.f32";
    const std::string wave = _strFolder + "/mix.wav";
    std::ofstream file(raw, std::ios::binary);
    if (!file.write(reinterpret_cast<const char*>(sound.data()), sound.size() * sizeof(Frame)).flush()) {
        throw std::runtime_error("cannot write " + raw);
    }
    run({{"sox", "-R", "-c", "2", "-r", std::to_string(kSampleRate), raw, "-b", "24", "-t", "wavpcm", wave}});
    run({{"lame"}, split(kEncoding), {wave, path}});
}

}  // namespace sound_maker
