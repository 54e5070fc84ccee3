#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The player's stored values. Keys and values are texts, and both pass through the bridge's encoding.
namespace glyphora {

std::optional<std::string> findStr(const std::string& key);
/// The stored text, or `fallback` when nothing is stored under the key.
std::string getStr(const std::string& key, std::string_view fallback);
void setStr(const std::string& key, const std::string& value);
void setStr(const std::string& key, std::int64_t value);
void deleteStr(const std::string& key);

/// The key under which the text of a damaged value is kept.
std::string backupKeyOf(const std::string& key);
/// Moves a value that cannot be used to its backup key, so that nothing is lost, and says so.
void setAsideDamagedValue(const std::string& key);

/// What `parse(text)`, which gives an optional, makes of the stored text. Gives nothing when nothing is
/// stored, and when `parse` refuses the text, which is then set aside.
template <class Parse>
auto readStored(const std::string& key, Parse parse) -> decltype(parse(std::string())) {
    const std::optional<std::string> text = findStr(key);
    if (!text) return std::nullopt;
    auto value = parse(*text);
    if (!value) setAsideDamagedValue(key);
    return value;
}

}  // namespace glyphora
