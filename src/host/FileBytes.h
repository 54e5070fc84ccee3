#pragma once

#include <cstddef>
#include <string>

namespace host {

/// The first `limit` bytes of a regular file, or all of a shorter one. Empty when it cannot be read.
std::string readFileStart(const std::string& path, std::size_t limit);

}  // namespace host
