#pragma once

#include <string>

#include "core/Language.h"

namespace glyphora {

/// A text in each language. English is always there, and stands in for a language that has none.
struct LanguageText : PerLanguage<std::string> {
    const std::string& in(Language language) const {
        return (*this)[language].empty() ? EN : (*this)[language];
    }
};

}  // namespace glyphora
