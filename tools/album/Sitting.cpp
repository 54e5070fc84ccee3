/*
 * Starts games one after another with the same language, device and stored theme, writes their
 * pictures, and gathers what they missed. atTitle and atLevel both go through boot, and shoot
 * needs a game that has been started and not yet finished.
 */
#include "album/Sitting.h"

#include <fmt/core.h>

namespace album {
namespace {

constexpr int kCoins = 1280;
constexpr float kIntroductionSeconds = 5;

}  // namespace

Sitting::Sitting(glyphora::Language language, host::DeviceModel model, std::string stem, std::string ending)
    : _kLanguage(language), _model(model), _strStem(std::move(stem)), _strEnding(std::move(ending)) {}

pilot::Game& Sitting::boot(int level, pilot::Player player) {
    finish();
    player.language = _kLanguage;
    player.model = _model;
    player.coins = player.coins.value_or(kCoins);
    // A new player is dealt a theme by chance.
    player.stored.insert(player.stored.end(), {{"curThemeID", "1"}, {"hasRandomedTheme", "yes"}});
    return _game.emplace(pilot::Game::withFurthestLevel(player, level));
}

pilot::Game& Sitting::atTitle(int level, pilot::Player player) {
    boot(level, std::move(player)).toTitle().wait(2);
    return *_game;
}

pilot::Game& Sitting::atLevel(int level, pilot::Player player) {
    // Dialogs are closed twice, as more can come up during the introductions after the first ones
    // have gone.
    boot(level, std::move(player)).resumeLevel().closeDialogs().wait(kIntroductionSeconds).closeDialogs();
    return *_game;
}

void Sitting::shoot(std::string_view state) {
    _game->shot(fmt::format("{}{}{}{}", _strStem, state.empty() ? "" : "-", state, _strEnding));
}

const std::set<std::string>& Sitting::finish() {
    // What was missed must be read before reset destroys the game; boot calls finish first for the
    // same reason.
    if (_game) _tMissing.insert(_game->missing().begin(), _game->missing().end());
    _game.reset();
    return _tMissing;
}

}  // namespace album
