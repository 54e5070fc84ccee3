#pragma once

#include <memory>

#include "platform/Audio.h"
#include "platform/Diagnostics.h"

namespace host {

/// Sound through SDL_mixer. Without an audio device it says so once and stays silent. Music is streamed;
/// a preloaded effect is decoded on a thread of its own, any other when it is first played.
class MixerAudio : public platform::Audio {
public:
    explicit MixerAudio(platform::Diagnostics& diagnostics);
    ~MixerAudio() override;

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void preloadEffect(const std::string& path) override;
    EffectID playEffect(const std::string& path, bool loop) override;
    void stopEffect(EffectID id) override;

    /// Holds all sound where it is, as a phone does with a game in the background.
    void setSuspended(bool suspended);

private:
    struct Mixer;

    platform::Diagnostics& _diagnostics;
    std::unique_ptr<Mixer> _pMixer;  ///< Null without a device.
};

}  // namespace host
