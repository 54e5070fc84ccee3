#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "level_maker/Word.h"

namespace level_maker {

constexpr int kShortestAnswer = 3;
constexpr int kLargestWheel = 7;

/// The words of one language: the everyday ones that may be answers, and all that count as real.
class Lexicon {
public:
    /// Both read the system's word lists, and our own lists in the content folder.
    static Lexicon english(const std::string& contentFolder);
    static Lexicon french(const std::string& contentFolder);

    /// The commonest first.
    const std::vector<Word>& answers() const { return _tAnswers; }
    /// Every real word, bar the blocked ones, that the letters spell.
    std::vector<Word> spelledBy(const Word& letters) const;
    /// Whether a blocked word can be read in the text.
    bool showsBlockedWord(const Word& text) const;
    /// Whether the first word is, or looks like, the plural of the second.
    bool isPluralOf(const Word& plural, const Word& singular) const;

private:
    struct PluralRule {
        Word singularEnding;
        Word pluralEnding;
    };

    /// `listPrefix` is the path of our own lists up to their last name: "content/english-".
    Lexicon(const std::vector<Word>& realWords, std::vector<Word> commonWords, const std::string& listPrefix,
            std::vector<PluralRule> pluralRules);

    std::vector<Word> _tAnswers;
    std::unordered_map<Word, std::set<Word>> _tRealWordsByLetters;
    std::set<Word> _tBlocked;
    std::vector<PluralRule> _tPluralRules;
};

}  // namespace level_maker
