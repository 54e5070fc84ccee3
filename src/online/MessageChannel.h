#pragma once

#include <map>

#include "online/HttpSingleton.h"

namespace glyphora {

/// Posts encoded messages and delivers their replies by message name, not by request: the first completion
/// of a name goes to every handler that waits under that name, and later ones find nobody waiting.
class MessageChannel : public platform::Singleton<MessageChannel> {
public:
    /// `handler` runs once, also after a failure.
    void RequestConnect(std::string body, const std::string& messageName, HttpSingleton::Callback handler,
                        const std::string& url);

private:
    void deliver(const std::string& messageName, const HttpSingleton::Reply& reply);

    std::map<std::string, std::vector<HttpSingleton::Callback>> _tHandlers;
};

}  // namespace glyphora
