/*
 * Converts between bytes and Base64 text. Both directions push input into `bits` from the right
 * and take output from its upper end, with `count` telling how many bits are still unused.
 */
#include "host/Base64.h"

#include <array>

namespace host {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNoDigit = -1;
constexpr auto kDigitValues = [] {
    std::array<int, 256> values{};
    values.fill(kNoDigit);
    for (int value = 0; const char digit : kDigits) values[digit] = value++;
    return values;
}();

}  // namespace

std::string toBase64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        // "M" is 77: its upper six bits give 19, "T", and two bits remain. Below, these are filled
        // up with zeros to 16, "Q", and padding makes "TQ==".
        for (count += 8; count >= 6; count -= 6) text += kDigits[bits >> (count - 6) & 63];
    }
    if (count > 0) text += kDigits[bits << (6 - count) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char digit : text) {
        if (digit == '=' || digit == '\n' || digit == '\r') continue;
        if (kDigitValues[digit] == kNoDigit) return std::nullopt;
        bits = bits << 6 | kDigitValues[digit];
        count += 6;
        if (count < 8) continue;
        count -= 8;
        // The cast keeps the low eight bits and so drops those already written. Fewer than eight
        // left at the end are ignored.
        bytes += static_cast<char>(bits >> count);
    }
    return bytes;
}

}  // namespace host
