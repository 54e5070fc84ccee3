#pragma once

#include <string>

namespace platform {

/// One piece of music and any number of effects, each named by the full path of its file.
class Audio {
public:
    using EffectID = int;

    virtual ~Audio() = default;

    virtual void preloadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;

    virtual void preloadEffect(const std::string& path) = 0;
    virtual EffectID playEffect(const std::string& path, bool loop) = 0;
    /// Does nothing for an effect that has ended.
    virtual void stopEffect(EffectID id) = 0;
};

}  // namespace platform
