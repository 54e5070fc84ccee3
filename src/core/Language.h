#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace glyphora {

/// An interface language, and the word library of that language.
enum class Language { EN, FR, GE };

inline constexpr std::array kLanguages{Language::EN, Language::FR, Language::GE};

/// "EN", "FR" or "GE": the suffix of a library's tables and pictures.
constexpr std::string_view flagOf(Language language) {
    return language == Language::EN ? "EN" : language == Language::FR ? "FR" : "GE";
}

/// The suffix of a library's stored keys. English has none.
constexpr std::string_view saveFlagOf(Language language) {
    return language == Language::EN ? "" : flagOf(language);
}

constexpr std::optional<Language> languageOfFlag(std::string_view flag) {
    for (Language language : kLanguages) {
        if (flagOf(language) == flag) return language;
    }
    return std::nullopt;
}

/// One value for each language.
template <class T>
struct PerLanguage {
    T EN{};
    T FR{};
    T GE{};

    T& operator[](Language language) {
        return language == Language::EN ? EN : language == Language::FR ? FR : GE;
    }
    const T& operator[](Language language) const { return const_cast<PerLanguage&>(*this)[language]; }
};

}  // namespace glyphora
