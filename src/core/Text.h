#pragma once

#include <charconv>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Helpers for text. A letter is one UTF-8 character, so "É" counts once.
namespace glyphora {

/// The number that the whole text spells, if it spells one that fits.
template <class Number = int>
std::optional<Number> parseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

/// The pieces between the separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);

/// The bytes, 1 to 4, of the character that starts at byte `index`, counted from 1.
int getCharByteNumInString(std::string_view text, int index);
std::vector<std::string> lettersOf(std::string_view text);
int getLettersNumFromStr(std::string_view text);
/// `index` counts from 1.
std::optional<std::string> getLetterFromStrByIndex(std::string_view text, int index);

/// The text as one segment of a web address: every byte but a letter, a digit or one of "-._~" becomes %XX.
std::string percentEncode(std::string_view text);

/// Replaces each "<<name>>" by the value of that name, and leaves other markers as they are.
std::string mstr(std::string_view pattern,
                 std::initializer_list<std::pair<std::string_view, std::string>> values);

/// "01:01:01" for 3661. Hours do not wrap at 24.
std::string transformTimeTo3NumStr(double seconds);

}  // namespace glyphora
