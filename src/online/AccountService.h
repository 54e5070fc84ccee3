#pragma once

#include <optional>
#include <string>

#include "core/Definitions.h"
#include "platform/Singleton.h"

namespace glyphora {

struct Result;

/// Obtains the player's account id, keeps the server clock and tells the server that the player is active.
/// The game never waits for it, and a reply needs no screen: whoever asked may be long gone when it comes.
class AccountService : public platform::Singleton<AccountService> {
public:
    ~AccountService();

    /// The title screen's login. A successful reply stores a newly issued id or starts the heartbeat, posts
    /// the login lines, notes a newer version of the game, and asks for both remote tunings.
    void login();
    /// Whether a login has succeeded in this run.
    bool loginReturn() const { return _bLoginReturn; }

    /// A sync, as at every level clear.
    void sendGameDate(kType::kNetAct act = kType::kNetAct::sycnData);

    // The reply handlers. Logins and syncs share one message name, so each may be given the other's reply.
    void loginCallback(const std::optional<std::string>& reply);
    static void gameDateCallback(const std::optional<std::string>& reply);

private:
    void welcomeBack(const Result& result);
    /// Starts or restarts the sync every 30 seconds.
    void heartBeat();

    bool _bLoginReturn = false;
};

}  // namespace glyphora
