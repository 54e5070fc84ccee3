#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/LevelRows.h"

// Reading and writing the typed fields of the player's state. A stored text that is no value for its field
// is set aside under its backup key, and the field takes its default.
namespace glyphora {

/// The key with the suffix of the language in force: "sectionIDFR".
std::string perLanguageKey(std::string_view key);

/// The two texts in which a flag is stored.
struct FlagTexts {
    const char* on;
    const char* off;
};

inline constexpr FlagTexts kYesNo{"yes", "no"};
inline constexpr FlagTexts kTrueFalse{"true", "false"};
inline constexpr FlagTexts kOpenClose{"open", "close"};

bool readFlag(const std::string& key, FlagTexts texts, bool fallback = false);
void storeFlag(const std::string& key, FlagTexts texts, bool flag);

/// Leaves room to count on without overflow.
inline constexpr int kLargestCount = 1'000'000'000;

/// What a stored whole number may be.
struct NumberRule {
    int fallback = 0;
    int min = 0;
    int max = kLargestCount;
};

int readNumber(const std::string& key, NumberRule rule = {});
/// A time or an id.
std::int64_t readLargeNumber(const std::string& key, std::int64_t fallback = 0);

std::optional<std::vector<int>> readIntList(const std::string& key);
std::vector<std::string> readTextList(const std::string& key);
void storeTextList(const std::string& key, const std::vector<std::string>& list);

/// The level of the table that the key names. A number that names none gives the nearest level before it,
/// which is stored in its place. Null when the key holds no number, or 0.
const SectionInfo* readLevel(const std::string& key, const SectionTable& levels);
/// The stored ID when it names a level of the table, else 0.
int readLevelID(const std::string& key, const SectionTable* levels);

}  // namespace glyphora
