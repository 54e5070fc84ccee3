/*
 * Sends particles or a pack of coins across the running scene: launch hands the node to the scene,
 * an action moves it, and a closing call lands it and releases the gate.
 */
#include "hud/Flights.h"

#include "engine/Particles.h"
#include "hud/GoldFlyNode.h"

namespace glyphora {
namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kLingerSeconds = 0.2f;

template <class Flier>
Flier& launch(std::unique_ptr<Flier> flier, Vec2 from) {
    flier->setPosition(from);
    return engine::Director::getInstance().getScene().addChild(std::move(flier), kZorder::kEffect);
}

}  // namespace

void flyParticles(ControlGate& gate, const std::string& file, Vec2 from, Vec2 to, Controls::Done done) {
    engine::Particles& comet = launch(std::make_unique<engine::Particles>(file), from);
    comet.setFreePosition(true);
    // The hold is taken here, before the flight starts, and released after `done`, so the gate is
    // still held while the callback runs.
    const auto land = [&comet, done = std::move(done), release = gate.hold()] {
        comet.removeFromParent();
        if (done) done();
        release();
    };
    comet.runAction(
        act::sequence({act::moveTo(kFlightSeconds, to), act::delay(kLingerSeconds), act::call(land)}));
}

void flyCoins(ControlGate& gate, int coins, Vec2 from, Vec2 to, Controls::Done done) {
    // The pack keeps `done` and calls it when its burst ends, which is after landing has released
    // the gate.
    GoldFlyNode& pack = launch(create<GoldFlyNode>(coins, std::move(done)), from);
    const auto land = [&pack, release = gate.hold()] {
        pack.arrive();
        release();
    };
    pack.runAction(act::sequence({act::moveTo(kFlightSeconds, to), act::call(land)}));
}

}  // namespace glyphora
