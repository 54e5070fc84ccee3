#pragma once

#include <optional>
#include <string>

namespace platform {

/// The key-value store that outlives the run. A read sees every earlier write at once; what survives a
/// kill is the state at the last `commit`, which the frame loop calls at the end of each frame.
class Store {
public:
    virtual ~Store() = default;

    virtual std::optional<std::string> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, const std::string& value) = 0;
    virtual void erase(const std::string& key) = 0;
    virtual void commit() = 0;
};

}  // namespace platform
