#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace level_maker {

/// Upper-case letters in Latin-1, which holds all of English and French at one byte a letter.
using Word = std::string;

/// Nothing unless the UTF-8 text is all lower-case letters, which leaves out names, acronyms and compounds.
std::optional<Word> fromLowerCase(std::string_view text);
/// The UTF-8 text, byte for letter. Throws when it holds a character beyond Latin-1.
Word fromUtf8(std::string_view text);
std::string toUtf8(std::string_view word);

/// The letters in sorted order: the same for a word and all its anagrams.
Word lettersOf(Word word);
/// Every distinct choice from sorted letters, each of them sorted.
std::vector<Word> choicesFrom(const Word& letters);

}  // namespace level_maker
