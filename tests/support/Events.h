#pragma once

// Matchers for what the device has seen of a game.
#include <gmock/gmock.h>

#include <string>

#include "pilot/Pilot.h"

namespace support {

/// An event-log line with that head, whose fields after the common ones are `fields`.
inline testing::Matcher<std::string> LogLine(const std::string& head, const std::string& fields) {
    return testing::AllOf(testing::StartsWith(head + ","), testing::EndsWith("," + fields));
}

inline testing::Matcher<pilot::BridgeCall> CallOf(const std::string& name) {
    return testing::Field(&pilot::BridgeCall::name, name);
}

}  // namespace support
