#pragma once

#include "data/LevelTables.h"
#include "engine/Files.h"
#include "pilot/Device.h"
#include "pilot/TemporaryFolder.h"

namespace glyphora {

/// The committed tables, behind a download folder that a test may put its own into.
struct TablesOnDisk {
    pilot::TemporaryFolder profile;
    pilot::TemporaryFolder downloads;
    pilot::Device device{{.profile = profile.path()}};
    platform::ActiveServices services{device.services()};
    engine::Files files{downloads.path(), "res"};
    LevelTables tables;
};

}  // namespace glyphora
