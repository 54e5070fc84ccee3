#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pilot/Pilot.h"
#include "platform/Random.h"

namespace trials {

/// Sends a game random input, much of it aimed at what can be touched and in the middle of whatever moves.
/// The same seed sends the same input.
class Monkey {
public:
    Monkey(pilot::Pilot& game, std::uint64_t seed);

    /// Sends one input and returns its name. When that was the player leaving, the game is started again.
    std::string_view act();

private:
    struct Input {
        std::string_view name;
        void (Monkey::*send)();
        int weight;
    };

    const Input& drawInput();

    void tapControl();
    void tapControlTwice();
    void tapAnywhere();
    void drag();
    void moveFinger();
    void spellAnswer();
    void spellExtraWord();
    void spellNonsense();
    void tapCell();
    void back();
    void shake();
    void playOn();
    void changeDevice();
    void jumpClock();
    void switchLanguage();
    void visitChallenge();
    void restart();
    void idle();

    bool oneIn(int count) { return _random.between(1, count) == 1; }
    platform::Vec2 anyPoint();
    /// On something that takes touches, most often on the screen in front.
    platform::Vec2 aimedPoint();
    /// Taps the node if it is to be seen, and lets its answer play out.
    bool follow(const std::string& path);

    pilot::Pilot& _game;
    platform::Random _random;
    std::vector<Input> _tInputs;
};

/// Lets a monkey loose on the seed's player. Fails when the `Auditor` finds a fault, something is missing or
/// left behind, or the bot cannot clear a level from where the monkey stopped. `verbose` prints every input.
void runMonkey(std::uint64_t seed, int inputs, bool verbose = false);

}  // namespace trials
