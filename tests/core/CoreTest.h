#pragma once

#include <gmock/gmock.h>

#include "support/RunningDevice.h"
#include "support/TemporaryFolder.h"

namespace glyphora {

struct CoreTest : testing::Test {
    support::TemporaryFolder profile;
    support::RunningDevice device{{.profile = profile.path()}};
};

}  // namespace glyphora
