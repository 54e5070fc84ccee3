#pragma once

#include <gmock/gmock.h>

#include "OnlineGame.h"
#include "support/LoopbackServer.h"
#include "support/Wire.h"

namespace glyphora {

/// A game whose endpoints are a server on this machine.
class ServerTest : public testing::Test, public OnlineGame {
protected:
    ServerTest() { connectTo(server.url()); }

    /// The bodies that a path has received.
    std::vector<std::string> bodies(const std::string& path) const {
        std::vector<std::string> received;
        for (const support::Request& request : server.requests(path)) received.push_back(request.body);
        return received;
    }

    support::LoopbackServer server;
    SaveManager& save = player.save;
};

}  // namespace glyphora
