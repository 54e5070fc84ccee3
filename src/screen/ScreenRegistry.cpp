/*
 * Finds the maker for a name and passes it the untyped arguments, which must be of the type it was
 * added with.
 */
#include "screen/ScreenRegistry.h"

#include "platform/Diagnostics.h"
#include "platform/Services.h"

namespace glyphora {

std::unique_ptr<Node> ScreenRegistry::make(std::string_view name, void* args) const {
    if (const auto maker = _tMakers.find(name); maker != _tMakers.end()) return maker->second(args);
    platform::services().diagnostics.missing("screen", name);
    return nullptr;
}

}  // namespace glyphora
