/*
 * Runs an emitter: `step` drives `simulate`, which ages and moves the living particles before it
 * sends out new ones, and `draw` paints each as a quad. `load` fetches the shared effect and its
 * frames, then `resetSystem` begins a run. `_fDue` carries fractions of a particle from frame to
 * frame, and `_lastOrigin` ties the node's place to its last one. Position and velocity are kept
 * up step by step, while sway, spin, scale and opacity follow from the age when drawing.
 */
#include "engine/Particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Attributes.h"
#include "engine/ParticleEffects.h"
#include "engine/Renderer.h"

namespace engine {
namespace {

// `simulate` holds the number due to the room left under this, so a surplus is dropped and not
// saved up.
constexpr float kMostParticles = 600;
constexpr int kWarmingSteps = 60;
constexpr float kSwayRadiansPerSecond = 2.2f;

// The cast cuts off the fraction: halfway from 0 to 255 gives 127.
Color mix(Color from, Color to, float share) {
    const auto byte = [share](float first, float second) {
        return static_cast<std::uint8_t>(std::lerp(first, second, share));
    };
    return {byte(from.r, to.r), byte(from.g, to.g), byte(from.b, to.b), byte(from.a, to.a)};
}

}  // namespace

void Particles::load(const std::string& file) {
    _pEffect = ParticleEffects::getInstance().get(file);
    _tFrames.clear();
    if (_pEffect) {
        for (const std::string& frame : _pEffect->frames)
            _tFrames.push_back(SpriteFrames::getInstance().get(frame));
    }
    resetSystem();
}

void Particles::resetSystem() {
    _tParticles.clear();
    _lastOrigin.reset();
    _fElapsed = 0;
    _bEmitting = _pEffect != nullptr;
    _fDue = _pEffect ? static_cast<float>(_pEffect->burst) : 0;
    setStepping(true);
}

void Particles::configure(Attributes& attributes) {
    Node::configure(attributes);
    if (auto file = attributes.text("file")) load(*file);
    if (auto free = attributes.flag("free")) setFreePosition(*free);
    if (attributes.flag("playing") == false) stopSystem();
}

// The first test also covers a node without an effect, which neither emits nor has particles, so
// the lines below may use `_pEffect`.
void Particles::step(float dt) {
    if (!_bEmitting && _tParticles.empty()) return _bAutoRemove ? removeFromParent() : setStepping(false);
    // An endless effect pauses while hidden. One with a duration runs on, so that it can finish.
    if (_bEmitting && !_pEffect->duration && !isShown()) return;
    if (!_lastOrigin && _pEffect->warm) {
        // Runs the longest life in advance, so that the first picture looks settled: a life of 3
        // seconds makes 60 steps of 0.05. These steps count towards the duration.
        for (int i = 0; i < kWarmingSteps; ++i) simulate(_pEffect->life.y / kWarmingSteps);
    }
    simulate(dt);
}

void Particles::simulate(float dt) {
    // Exponential decay slows particles alike at any frame rate. A drag of 2 over half a second
    // keeps exp(-1), about 37% of the speed.
    const float keptSpeed = std::exp(-_pEffect->drag * dt);
    for (Particle& particle : _tParticles) {
        particle.age += dt;
        particle.velocity = (particle.velocity + _pEffect->gravity * dt) * keptSpeed;
        particle.position += particle.velocity * dt;
    }
    std::erase_if(_tParticles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!_bEmitting) return;

    // Spread along the way that the node came, so that a fast trail has no gaps.
    const Vec2 origin = convertToWorldSpace({});
    const Vec2 way = origin - _lastOrigin.value_or(origin);
    _lastOrigin = origin;
    _fDue = std::min(_fDue + _pEffect->rate * dt, kMostParticles - static_cast<float>(_tParticles.size()));
    // With 3.5 due, three go out at 2.5/3.5, 1.5/3.5 and 0.5/3.5 of the way back to the last
    // origin, and 0.5 stays for the next frame.
    for (const float due = _fDue; _fDue >= 1; --_fDue) emit(origin - way * ((_fDue - 1) / due));
    _fElapsed += dt;
    if (_pEffect->duration && _fElapsed >= *_pEffect->duration) stopSystem();
}

void Particles::emit(Vec2 birthplace) {
    const ParticleEffect& effect = *_pEffect;
    platform::Random& random = ParticleEffects::getInstance().random();
    const auto within = [&](Vec2 range) { return random.uniform(range.x, range.y); };
    // Angle 0 sends a particle straight up in the node's space, since the speed is laid along y
    // before turning.
    const Transform heading = Transform::place({}, within(effect.angle), {1, 1});
    _tParticles.push_back({
        .birthplace = birthplace,
        .position =
            Vec2{within({0, effect.area.width}), within({0, effect.area.height})} - effect.area.middle(),
        .velocity = heading.apply(Vec2{0, within(effect.speed)}),
        .color = mix(effect.color, effect.otherColor, within({0, 1})),
        .frame = random.between(0, static_cast<int>(_tFrames.size()) - 1),
        .life = within(effect.life),
        .size = within(effect.size),
        .rotation = within(effect.rotation),
        .spin = within(effect.spin),
        .sway = within(effect.sway),
        .swayPhase = within({0, 2 * std::numbers::pi_v<float>}),
    });
}

void Particles::draw(Renderer& renderer, const DrawState& state) {
    const Transform fromWorld = state.transform.inverse();
    for (const Particle& particle : _tParticles) {
        const SpriteFrame& frame = _tFrames[particle.frame];
        if (!frame.texture) continue;
        // `position` is relative to the birthplace. For free particles, taking the birthplace back
        // into node space cancels the node's later moves.
        Vec2 position = particle.position + (_bFree ? fromWorld.apply(particle.birthplace) : Vec2{});
        position.x += particle.sway * std::sin(particle.swayPhase + particle.age * kSwayRadiansPerSecond);
        const float lived = particle.age / particle.life;
        // `size` is the width drawn: 32 on a frame 64 pixels wide gives 0.5, and the height keeps
        // its proportion.
        const float scale = particle.size * _pEffect->scale.at(lived) / frame.rect.width;

        DrawState own = state.tinted(particle.color, _pEffect->opacity.at(lived));
        own.additive |= _pEffect->additive;
        own.transform =
            state.transform *
            Transform::place(position, particle.rotation + particle.spin * particle.age, {scale, scale});
        renderer.drawQuad(own, frame.texture.get(), Rect::around({}, frame.rect.size()), frame.rect);
    }
}

}  // namespace engine
