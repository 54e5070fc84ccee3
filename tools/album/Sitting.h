#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "pilot/Game.h"

namespace album {

/// One scene in one language on one device. It starts the games that the scene asks for, one at a time,
/// and takes their pictures.
class Sitting {
public:
    /// A picture is written to `stem` + "-" + its state + `ending`.
    Sitting(glyphora::Language language, host::DeviceModel model, std::string stem, std::string ending);

    /// Just booted, with that furthest level. The language and the device replace the player's.
    pilot::Game& boot(int level, pilot::Player player = {});
    pilot::Game& atTitle(int level, pilot::Player player = {});
    /// With the tutorial closed and the introductions over.
    pilot::Game& atLevel(int level, pilot::Player player = {});

    void shoot(std::string_view state = {});
    /// Ends the game, and gives what any of the sitting's games has missed.
    const std::set<std::string>& finish();

private:
    glyphora::Language _kLanguage;
    host::DeviceModel _model;
    std::string _strStem;
    std::string _strEnding;
    std::optional<pilot::Game> _game;
    std::set<std::string> _tMissing;
};

}  // namespace album
