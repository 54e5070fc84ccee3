#pragma once

#include <memory>

namespace host {

template <auto release>
struct Release {
    void operator()(auto* handle) const { release(handle); }
};

/// Owns a handle of a C library, which `release` frees.
template <class T, auto release>
using Owned = std::unique_ptr<T, Release<release>>;

}  // namespace host
