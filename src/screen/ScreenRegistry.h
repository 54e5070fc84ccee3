#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <type_traits>

#include "screen/Node.h"

namespace glyphora {

struct NoArgs {};

/// The name of a class that is made without being included. It is a `Kind`, made from `Args`.
template <class Kind, class Args = NoArgs>
struct ScreenName {
    std::string_view text;

    constexpr operator std::string_view() const { return text; }
};

/// Makes screens by name, so that a folder can open those of the folders beside and above it.
class ScreenRegistry {
public:
    template <class Class, class Kind, class Args>
    void add(ScreenName<Kind, Args> name) {
        static_assert(std::is_base_of_v<Kind, Class>);
        _tMakers[name] = [](void* args) -> std::unique_ptr<Node> {
            if constexpr (std::is_same_v<Args, NoArgs>) {
                return glyphora::create<Class>();
            } else {
                return glyphora::create<Class>(std::move(*static_cast<Args*>(args)));
            }
        };
    }

    /// Null, and reported as missing, when no class was added under the name.
    template <class Kind, class Args>
    std::unique_ptr<Kind> create(ScreenName<Kind, Args> name, std::type_identity_t<Args> args = {}) const {
        return std::unique_ptr<Kind>(static_cast<Kind*>(make(name, &args).release()));
    }

private:
    std::unique_ptr<Node> make(std::string_view name, void* args) const;

    std::map<std::string_view, std::unique_ptr<Node> (*)(void* args)> _tMakers;
};

}  // namespace glyphora
