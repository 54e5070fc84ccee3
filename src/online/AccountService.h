#pragma once

#include <optional>
#include <string>

#include "core/Definitions.h"

// Obtains the player's account id, keeps the server clock and tells the server that the player is active.
// The game never waits for it, and a reply needs no screen: whoever asked may be long gone when it comes.
namespace glyphora {

/// The title screen's login. A successful reply sets `loginReturn`, stores a newly issued id or starts the
/// heartbeat, posts the login lines, notes a newer version of the game, and asks for both remote tunings.
void requestLogin();
/// A sync, as at every level clear and, once the heartbeat has started, every 30 seconds.
void sendGameDate(kType::kNetAct act = kType::kNetAct::sycnData);
void stopHeartBeat();

// The reply handlers. Logins and syncs share one message name, so each may be given the other's reply.
void loginCallback(const std::optional<std::string>& reply);
void gameDateCallback(const std::optional<std::string>& reply);

}  // namespace glyphora
