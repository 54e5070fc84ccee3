#pragma once

#include "engine/Node.h"
#include "engine/SpriteFrames.h"

namespace engine {

struct ParticleEffect;

/// Sends out the particles that a file of res/particle describes, from its origin. It starts by itself.
class Particles : public Node {
public:
    Particles() = default;
    explicit Particles(const std::string& file) { load(file); }

    /// Starts afresh with another file. Its frames must be in a loaded sheet.
    void load(const std::string& file);
    /// Drops the particles under way and starts again.
    void resetSystem();
    /// Sends out no more; those under way live to their end.
    void stopSystem() { _bEmitting = false; }
    bool isActive() const { return _bEmitting; }

    /// Free particles stay where they were sent out when the node moves on, and so form a trail.
    void setFreePosition(bool free) { _bFree = free; }
    /// The node removes itself once it has stopped and its last particle is gone.
    void setAutoRemoveOnFinish(bool remove) { _bAutoRemove = remove; }

    void configure(Attributes& attributes) override;

protected:
    void step(float dt) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle {
        Vec2 birthplace;  ///< Where the node's origin was, in world space.
        Vec2 position;
        Vec2 velocity;
        Color color;
        int frame;
        float life, size, rotation, spin, sway, swayPhase;
        float age = 0;
    };

    void simulate(float dt);
    void emit(Vec2 birthplace);

    std::shared_ptr<const ParticleEffect> _pEffect;
    std::vector<SpriteFrame> _tFrames;
    std::vector<Particle> _tParticles;
    std::optional<Vec2> _lastOrigin;  ///< Nothing until the first frame of a run.
    float _fElapsed = 0;
    float _fDue = 0;  ///< Particles still to send out, with their fraction.
    bool _bEmitting = false;
    bool _bFree = false;
    bool _bAutoRemove = false;
};

}  // namespace engine
