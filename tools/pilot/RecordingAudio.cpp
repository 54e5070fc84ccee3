/*
 * Notes each start of music or an effect by bare file name, and keeps looping effects by ID until
 * they are stopped.
 */
#include "pilot/RecordingAudio.h"

#include <utility>

namespace pilot {

void RecordingAudio::playMusic(const std::string& path, bool) {
    _strMusic = record(path);
}

RecordingAudio::EffectID RecordingAudio::playEffect(const std::string& path, bool loop) {
    const std::string& name = record(path);
    ++_nLastID;
    if (loop) _tLooping[_nLastID] = name;
    return _nLastID;
}

std::vector<std::string> RecordingAudio::takeSounds() {
    return std::exchange(_tSounds, {});
}

std::vector<std::string> RecordingAudio::loopingEffects() const {
    std::vector<std::string> names;
    for (const auto& [id, name] : _tLooping) names.push_back(name);
    return names;
}

const std::string& RecordingAudio::record(const std::string& path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
    return _tSounds.emplace_back(path.substr(path.rfind('/') + 1));
}

}  // namespace pilot
