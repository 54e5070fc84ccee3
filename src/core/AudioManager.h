#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Sounds.h"
#include "platform/Audio.h"
#include "platform/Singleton.h"

namespace glyphora {

/// The player's two switches.
class AudioSwitches {
public:
    virtual bool isMusicOn() const = 0;
    virtual bool isSoundOn() const = 0;

protected:
    ~AudioSwitches() = default;
};

/// Plays the music and the effects as far as the player's switches allow, and remembers the music asked
/// for, so that it resumes when its switch is turned on.
class AudioManager : public platform::Singleton<AudioManager> {
public:
    using EffectID = std::optional<platform::Audio::EffectID>;

    explicit AudioManager(const AudioSwitches& switches) : _pSwitches(switches) {}

    /// Starts the music from its beginning. What is left out is taken from the last call.
    void playMusic(std::string_view name = {}, std::optional<bool> loop = std::nullopt);
    /// Loops one of the theme's pieces, unless that is the current music already.
    void playThemeMusic(int themeID);
    void stopMusic();

    /// Gives no id when nothing was played.
    EffectID playEffect(std::string_view name, bool loop = false);
    void stopEffect(EffectID id);

    void preLoadAllSoundFiles();

private:
    const AudioSwitches& _pSwitches;
    std::string _strCurMusicName;
    bool _bCurMusicLoop = true;
};

inline AudioManager::EffectID playEffect(std::string_view name) {
    return AudioManager::getInstance().playEffect(name);
}

}  // namespace glyphora
