#pragma once

#include <string_view>

namespace platform {

/// Where the game tells its developers what went wrong. The player never sees it.
class Diagnostics {
public:
    virtual ~Diagnostics() = default;

    virtual void print(std::string_view line) = 0;
    /// Something was asked for by name and not found. `kind` is "file", "frame", "child", "text" and the
    /// like.
    virtual void missing(std::string_view kind, std::string_view name) = 0;
};

}  // namespace platform
