#pragma once

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/Log.h"
#include "data/LevelTables.h"
#include "data/Tables.h"
#include "player/FinanceManager.h"
#include "player/GameCareerManager.h"
#include "player/RunState.h"
#include "player/SaveManager.h"

namespace glyphora {

/// Owns the tables and the managers that need no scene, each after those it uses. The services,
/// `engine::Files` and `BuildSettings` must outlive it. Making it reads the tables and nothing of the store.
struct PlayerManagers {
    LogManager log;
    EventManager events;
    Tables tables;
    LevelTables levelTables;
    RunState run;
    SaveManager save;
    AudioManager audio{save};
    FinanceManager finance;
    GameCareerManager career;
};

}  // namespace glyphora
