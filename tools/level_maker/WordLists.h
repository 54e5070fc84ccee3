#pragma once

#include <fstream>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

#include "level_maker/Word.h"

namespace level_maker {

/// Throws when the file cannot be read, as everything here does.
std::ifstream openFile(const std::string& path);

/// The lower-case words of a file, however many a line. A line that begins with "#" is a comment.
std::vector<Word> readWords(const std::string& path);

/// The words of some of SCOWL's spellings ("english" is what all share) at some of its sizes.
std::vector<Word> readScowl(std::initializer_list<const char*> spellings, std::initializer_list<int> sizes);

/// How often the lower-case words of a language occur in running text.
class WordCounts {
public:
    /// `locale` names one of the Onboard keyboard's language models: "fr_FR".
    explicit WordCounts(const std::string& locale);

    std::vector<Word> commonestFirst(std::vector<Word> words) const;

private:
    long countOf(const Word& word) const;

    std::unordered_map<Word, long> _tCounts;
};

}  // namespace level_maker
