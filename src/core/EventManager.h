#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "core/Definitions.h"
#include "platform/Singleton.h"

namespace glyphora {

/// A balance has changed; `financeNum` is the new one.
struct FinanceUpdate {
    kType::kFinance financeType;
    int financeNum;
};

/// A layer or a dialog has left the scene.
struct ScreenRemoved {
    int uiIndex;
};

/// Delivers events, told apart by their type, to every listener before `dispatchEvent` returns.
class EventManager : public platform::Singleton<EventManager> {
    struct Listener {
        std::type_index type;
        std::function<void(const void*)> call;
    };

public:
    /// A listener is called for as long as its subscription lives; a host keeps it as a field. It may be
    /// reset inside its own call, and may outlive the manager.
    using Subscription = std::shared_ptr<const void>;

    template <class Event>
    [[nodiscard]] Subscription addEventListener(std::function<void(const Event&)> listener) {
        return subscribe({typeid(Event), [listener = std::move(listener)](const void* event) {
                              listener(*static_cast<const Event*>(event));
                          }});
    }

    template <class Event>
    void dispatchEvent(const Event& event) {
        deliver(typeid(Event), &event);
    }

private:
    Subscription subscribe(Listener listener);
    void deliver(std::type_index type, const void* event) const;

    std::vector<std::weak_ptr<const Listener>> _tListeners;
};

}  // namespace glyphora
