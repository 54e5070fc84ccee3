/*
 * Holds listeners by weak references, so dropping a subscription is enough to end delivery.
 * Entries left behind are skipped by deliver and cleared at the next subscribe.
 */
#include "core/EventManager.h"

namespace glyphora {

EventManager::Subscription EventManager::subscribe(Listener listener) {
    std::erase_if(_tListeners, [](const auto& entry) { return entry.expired(); });
    auto subscription = std::make_shared<const Listener>(std::move(listener));
    _tListeners.push_back(subscription);
    return subscription;
}

void EventManager::deliver(std::type_index type, const void* event) const {
    // A copy, since a listener may add others.
    for (const auto& entry : std::vector(_tListeners)) {
        // Keeps the listener alive through its call, even if it resets its own subscription.
        const auto listener = entry.lock();
        if (listener && listener->type == type) listener->call(event);
    }
}

}  // namespace glyphora
