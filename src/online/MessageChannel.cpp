/*
 * Queues a reply handler under its message name, posts the request and hands the completed reply
 * to the whole queue of that name.
 */
#include "online/MessageChannel.h"

#include <utility>

#include "screen/UIManager.h"

namespace glyphora {

void MessageChannel::RequestConnect(std::string body, const std::string& messageName,
                                    HttpSingleton::Callback handler, const std::string& url) {
    _tHandlers[messageName].push_back(std::move(handler));
    HttpSingleton::getInstance().send(
        HttpSingleton::Method::kPost, url, std::move(body),
        [this, messageName](const HttpSingleton::Reply& reply) { deliver(messageName, reply); });
}

void MessageChannel::deliver(const std::string& messageName, const HttpSingleton::Reply& reply) {
    uiManager().subWaitingLayerRef();
    // The queue is emptied before the handlers run, so one that requests the same name again waits
    // for the next reply.
    for (const auto& handler : std::exchange(_tHandlers[messageName], {})) handler(reply);
}

}  // namespace glyphora
