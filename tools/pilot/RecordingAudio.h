#pragma once

#include <map>
#include <vector>

#include "platform/Audio.h"

namespace pilot {

/// Plays nothing and remembers what it was asked to play, by file name without the folder.
class RecordingAudio : public platform::Audio {
public:
    void preloadMusic(const std::string&) override {}
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override { _strMusic.clear(); }
    void preloadEffect(const std::string&) override {}
    EffectID playEffect(const std::string& path, bool loop) override;
    void stopEffect(EffectID id) override { _tLooping.erase(id); }

    /// The music and effects started since this was last asked.
    std::vector<std::string> takeSounds();
    /// The music that is playing, or "".
    const std::string& music() const { return _strMusic; }
    /// The looping effects that nobody has stopped.
    std::vector<std::string> loopingEffects() const;

private:
    const std::string& record(const std::string& path);

    std::vector<std::string> _tSounds;
    std::string _strMusic;
    std::map<EffectID, std::string> _tLooping;
    EffectID _nLastID = 0;
};

}  // namespace pilot
