#pragma once

#include <cstdint>
#include <string>

// Protocol Buffers fields written by hand, so that the tests hold the schemas to the bytes that servers
// speak.
namespace wire {

inline std::string varint(std::uint64_t value) {
    std::string bytes;
    for (; value >= 0x80; value >>= 7) bytes += static_cast<char>(value | 0x80);
    return bytes + static_cast<char>(value);
}

inline std::string number(int field, std::int64_t value) {
    return varint(field << 3) + varint(value);
}

/// A text or a nested message.
inline std::string text(int field, const std::string& value) {
    return varint(field << 3 | 2) + varint(value.size()) + value;
}

}  // namespace wire
