/*
 * Splits, counts, encodes and fills in text. The letter functions all rest on
 * `getCharByteNumInString`, which reads a UTF-8 character's width from its first byte, and on
 * `lettersOf`, which cuts the text with it.
 */
#include "core/Text.h"

#include <fmt/core.h>

#include <cctype>

#include <algorithm>
#include <cstdint>

namespace glyphora {

std::vector<std::string> split(std::string_view text, char separator) {
    // Starting with one piece means that an empty text gives one empty piece, and "a,,b" gives
    // "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

int getCharByteNumInString(std::string_view text, int index) {
    // `index` must lie between 1 and the size of the text, as nothing checks it here.
    const auto lead = static_cast<unsigned char>(text[index - 1]);
    // Stray continuation bytes and invalid leads count as one byte, so `lettersOf` moves forward
    // even on malformed text.
    if (lead < 0xC0 || lead > 0xF7) return 1;
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

std::vector<std::string> lettersOf(std::string_view text) {
    std::vector<std::string> letters;
    while (!text.empty()) {
        letters.emplace_back(text.substr(0, getCharByteNumInString(text, 1)));
        // Removes the size actually cut, since `substr` shortens a character that the end of the
        // text breaks off.
        text.remove_prefix(letters.back().size());
    }
    return letters;
}

int getLettersNumFromStr(std::string_view text) {
    return static_cast<int>(lettersOf(text).size());
}

std::optional<std::string> getLetterFromStrByIndex(std::string_view text, int index) {
    const std::vector<std::string> letters = lettersOf(text);
    if (index < 1 || index > std::ssize(letters)) return std::nullopt;
    return letters[index - 1];
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // The test for below 128 keeps the bytes of UTF-8 characters away from `isalnum`, whose
        // answer depends on the locale: "É" becomes %C3%89.
        const bool plain = (byte < 128 && std::isalnum(byte)) ||
                           std::string_view("-._~").find(byte) != std::string_view::npos;
        encoded += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

std::string mstr(std::string_view pattern,
                 std::initializer_list<std::pair<std::string_view, std::string>> values) {
    const auto marker = [](std::string_view name) { return fmt::format("<<{}>>", name); };
    std::string text;
    while (!pattern.empty()) {
        const auto found = std::ranges::find_if(
            values, [&](const auto& value) { return pattern.starts_with(marker(value.first)); });
        if (found == values.end()) {
            text += pattern.front();
            pattern.remove_prefix(1);
        } else {
            // The value goes straight to the output and is not searched again, so a marker inside
            // a value stays as it is.
            text += found->second;
            pattern.remove_prefix(marker(found->first).size());
        }
    }
    return text;
}

std::string transformTimeTo3NumStr(double seconds) {
    // Negative times become 0 and fractions are cut off: 59.9 gives 00:00:59, and 90000 gives
    // 25:00:00.
    const auto whole = static_cast<std::int64_t>(std::max(seconds, 0.0));
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace glyphora
