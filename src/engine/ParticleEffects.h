#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Track.h"
#include "platform/Random.h"
#include "platform/Singleton.h"

namespace engine {

/// What a particle file says; docs/particles.md explains each field. A range holds its least value in x and
/// its greatest in y.
struct ParticleEffect {
    std::vector<std::string> frames;
    float rate = 0;
    int burst = 0;
    std::optional<float> duration;
    bool warm = false;
    bool additive = false;
    Size area;
    Vec2 life, angle, speed, size, rotation, spin, sway;
    Vec2 gravity;
    float drag = 0;
    Color color, otherColor;
    Track scale, opacity;
};

/// The particle files, each parsed once a run, and the chance that particles draw on. It is apart from the
/// game's, so that what is shown never changes what happens.
class ParticleEffects : public platform::Singleton<ParticleEffects> {
public:
    ParticleEffects();

    /// Null, and reported, for a file that is missing or malformed.
    std::shared_ptr<const ParticleEffect> get(const std::string& file);
    platform::Random& random() { return _random; }

private:
    std::map<std::string, std::shared_ptr<const ParticleEffect>> _tEffects;
    platform::Random _random;
};

}  // namespace engine
