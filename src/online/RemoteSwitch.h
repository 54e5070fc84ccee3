#pragma once

#include <optional>
#include <string>

// The remote switch, which turns the title screen's second figure on. It never turns it off again.
namespace glyphora {

/// Asks `maskCoverAnimationSwitchUrl`, once at start-up.
void requestRemoteSwitch();
/// Any text but the number 0 turns the figure on.
void responseRemoteSwitch(const std::optional<std::string>& reply);

}  // namespace glyphora
