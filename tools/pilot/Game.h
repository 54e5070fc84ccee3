#pragma once

#include "core/Language.h"
#include "pilot/Pilot.h"
#include "pilot/TemporaryFolder.h"

namespace pilot {

/// Noon on Tuesday, 10 March 2026, UTC.
inline constexpr std::int64_t kTestNoon = 1773144000;

/// Who the player is, and on which device.
struct Player {
    std::optional<int> coins;
    glyphora::Language language = glyphora::Language::EN;
    NamedTexts stored;
    NamedTexts settings;
    host::DeviceModel model;  ///< Its language is replaced by the player's.
    std::string resources;    ///< Empty for the build's own.
    std::uint64_t seed = 1;
    std::int64_t time = kTestNoon;
};

/// A pilot with a profile of its own, which goes with it.
class Game : private std::unique_ptr<TemporaryFolder>, public Pilot {
public:
    /// Just booted, before the first frame.
    explicit Game(const Player& player = {})
        : unique_ptr(new TemporaryFolder), Pilot(optionsFor(player, get()->path())) {}

    /// On the title screen, as a player whose furthest level is `sectionID`.
    static Game atTitle(int sectionID = 100101, const Player& player = {}) {
        Game game(withFurthestLevel(player, sectionID));
        game.toTitle();
        return game;
    }

    /// In that player's furthest level, with the curtain open and the tutorial, if one came, closed.
    static Game atLevel(int sectionID, const Player& player = {}) {
        Game game(withFurthestLevel(player, sectionID));
        game.resumeLevel().closeDialogs();
        return game;
    }

    static Player withFurthestLevel(Player player, int sectionID) {
        const std::string suffix(glyphora::saveFlagOf(player.language));
        player.stored.insert(player.stored.begin(),
                             {{"chapterID" + suffix, std::to_string(sectionID / 100 % 1000)},
                              {"sectionID" + suffix, std::to_string(sectionID)}});
        return player;
    }

    /// For a pilot whose profile has to outlive it.
    static PilotOptions optionsFor(Player player, const std::string& profile) {
        using cst::DeviceLanguage;
        constexpr glyphora::PerLanguage<DeviceLanguage> kSpoken{
            DeviceLanguage::kEnglish, DeviceLanguage::kFrench, DeviceLanguage::kGerman};
        player.model.language = kSpoken[player.language];
        if (player.coins) player.stored.emplace_back("coin", std::to_string(*player.coins));
        return {{.profile = profile,
                 .resources = player.resources,
                 .model = player.model,
                 .seed = player.seed,
                 .time = player.time},
                player.settings,
                player.stored};
    }
};

}  // namespace pilot
