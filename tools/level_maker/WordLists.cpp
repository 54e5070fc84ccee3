#include "level_maker/WordLists.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace level_maker {
namespace {

constexpr const char* kScowlFolder = "/usr/share/dict/scowl";

}  // namespace

std::ifstream openFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(path + " cannot be read");
    return file;
}

std::vector<Word> readWords(const std::string& path) {
    std::ifstream file = openFile(path);
    std::vector<Word> words;
    for (std::string text; file >> text;) {
        if (text.starts_with('#')) {
            std::getline(file, text);
        } else if (std::optional<Word> word = fromLowerCase(text)) {
            words.push_back(std::move(*word));
        }
    }
    return words;
}

std::vector<Word> readScowl(std::initializer_list<const char*> spellings, std::initializer_list<int> sizes) {
    std::vector<Word> words;
    for (const char* spelling : spellings) {
        for (const int size : sizes) {
            const std::vector<Word> more =
                readWords(fmt::format("{}/{}-words.{}", kScowlFolder, spelling, size));
            words.insert(words.end(), more.begin(), more.end());
        }
    }
    return words;
}

WordCounts::WordCounts(const std::string& locale) {
    std::ifstream file = openFile("/usr/share/onboard/models/" + locale + ".lm");
    // Single words come first, one a line after its count. Pairs of words follow them.
    for (std::string line; std::getline(file, line) && line != "\\2-grams:";) {
        long count = 0;
        std::string text;
        if (!(std::istringstream(line) >> count >> text)) continue;
        if (const std::optional<Word> word = fromLowerCase(text)) _tCounts[*word] = count;
    }
}

std::vector<Word> WordCounts::commonestFirst(std::vector<Word> words) const {
    std::stable_sort(words.begin(), words.end(),
                     [this](const Word& a, const Word& b) { return countOf(a) > countOf(b); });
    return words;
}

long WordCounts::countOf(const Word& word) const {
    const auto entry = _tCounts.find(word);
    return entry == _tCounts.end() ? 0 : entry->second;
}

}  // namespace level_maker
