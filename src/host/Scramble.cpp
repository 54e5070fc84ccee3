/*
 * Packs a text as Base64 of a two-byte checksum and the masked text. The checksum seeds the mask,
 * and on the way back it also tells whether the result is genuine. Input that fails a check is
 * returned unchanged.
 */
#include "host/Scramble.h"

#include <cstdint>

#include "host/Base64.h"
#include "platform/Random.h"

namespace host {
namespace {

constexpr std::size_t kChecksumSize = 2;

/// FNV-1a, folded to two bytes.
std::string checksum(std::string_view text) {
    std::uint32_t hash = 2166136261;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619;
    hash ^= hash >> 16;
    return {static_cast<char>(hash >> 8), static_cast<char>(hash)};
}

/// Its own reverse. The noise follows the checksum, so that similar texts do not look alike.
std::string mask(std::string_view bytes, std::string_view sum) {
    // The casts keep a byte above 127 from turning negative and spoiling the seed.
    platform::Random noise(static_cast<std::uint8_t>(sum[0]) << 8 | static_cast<std::uint8_t>(sum[1]));
    std::string masked(bytes);
    for (char& byte : masked) byte ^= static_cast<char>(noise.next());
    return masked;
}

}  // namespace

std::string scramble(std::string_view text) {
    const std::string sum = checksum(text);
    return toBase64(sum + mask(text, sum));
}

std::string unscramble(std::string_view scrambled) {
    const auto bytes = fromBase64(scrambled);
    // Two bytes are the packed empty text. With fewer, the `substr` below would throw.
    if (!bytes || bytes->size() < kChecksumSize) return std::string(scrambled);
    const std::string sum = bytes->substr(0, kChecksumSize);
    const std::string text = mask(std::string_view(*bytes).substr(kChecksumSize), sum);
    return checksum(text) == sum ? text : std::string(scrambled);
}

}  // namespace host
