/*
 * Gives each core test a running device with its own temporary profile folder.
 */
#pragma once

#include <gmock/gmock.h>

#include "pilot/TemporaryFolder.h"
#include "support/RunningDevice.h"

namespace glyphora {

struct CoreTest : testing::Test {
    pilot::TemporaryFolder profile;
    // Must stay below profile, whose path it needs and which it must not outlive.
    support::RunningDevice device{{.profile = profile.path()}};
};

}  // namespace glyphora
