#include "level_maker/Word.h"

#include <algorithm>
#include <stdexcept>

namespace level_maker {
namespace {

constexpr int kCaseDistance = 'a' - 'A';

std::optional<Word> decode(std::string_view text) {
    Word word;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            word += text[at];
        } else if (byte == 0xC3 && at + 1 < text.size()) {
            word += static_cast<char>(0xC0 | text[++at]);
        } else {
            return std::nullopt;
        }
    }
    return word;
}

bool isLowerCase(unsigned char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 0xE0 && letter <= 0xFE);
}

}  // namespace

std::optional<Word> fromLowerCase(std::string_view text) {
    std::optional<Word> word = decode(text);
    if (!word || !std::all_of(word->begin(), word->end(), isLowerCase)) return std::nullopt;
    for (char& letter : *word) letter = static_cast<char>(letter - kCaseDistance);
    return word;
}

Word fromUtf8(std::string_view text) {
    if (std::optional<Word> word = decode(text)) return *word;
    throw std::runtime_error(std::string(text) + " holds a letter that no wheel can show");
}

std::string toUtf8(std::string_view word) {
    std::string text;
    for (const unsigned char letter : word) {
        if (letter >= 0x80) text += '\xC3';
        text += static_cast<char>(letter < 0x80 ? letter : letter & 0xBF);
    }
    return text;
}

Word lettersOf(Word word) {
    std::sort(word.begin(), word.end());
    return word;
}

std::vector<Word> choicesFrom(const Word& letters) {
    std::vector<Word> choices = {""};
    for (const char letter : letters) {
        for (std::size_t known = choices.size(); known-- > 0;) choices.push_back(choices[known] + letter);
    }
    std::sort(choices.begin(), choices.end());
    choices.erase(std::unique(choices.begin(), choices.end()), choices.end());
    return choices;
}

}  // namespace level_maker
