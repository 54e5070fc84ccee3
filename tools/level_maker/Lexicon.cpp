/*
 * Gathers the words of a language into two stores: answers in order of commonness, and real words
 * grouped by their letters. The factories for each language read and rank the lists, and the
 * constructor does the filtering they share. An answer has to be found among the real words, so
 * whatever is blocked or too long for the wheel drops out of both stores.
 */
#include "level_maker/Lexicon.h"

#include <algorithm>

#include "level_maker/WordLists.h"

namespace level_maker {
namespace {

/// Beyond about this many of the best-counted French words, jargon outnumbers everyday speech.
constexpr std::size_t kCommonFrenchWords = 4800;

bool fitsWheel(const Word& word) {
    return word.size() <= kLargestWheel;
}

bool hasAnswerLength(const Word& word) {
    return word.size() >= kShortestAnswer && fitsWheel(word);
}

void append(std::vector<Word>& words, const std::vector<Word>& more) {
    words.insert(words.end(), more.begin(), more.end());
}

}  // namespace

Lexicon Lexicon::english(const std::string& contentFolder) {
    const std::string lists = contentFolder + "/english-";
    const WordCounts counts("en_US");
    std::vector<Word> common = counts.commonestFirst(readScowl({"english", "american"}, {10}));
    std::vector<Word> lessCommon = readScowl({"english", "american"}, {20});
    append(lessCommon, readWords(lists + "everyday.txt"));
    // Ranked apart from the first list and put behind it, so a word of this tier comes after all
    // of the first, however high its count.
    append(common, counts.commonestFirst(lessCommon));

    const std::vector<Word> real =
        readScowl({"english", "american", "british", "british_z", "variant_1", "british_variant_1"},
                  {10, 20, 35, 40, 50, 55, 60, 70});
    return Lexicon(real, common, lists,
                   {{"", "S"}, {"", "ES"}, {"Y", "IES"}, {"F", "VES"}, {"FE", "VES"}, {"MAN", "MEN"}});
}

Lexicon Lexicon::french(const std::string& contentFolder) {
    const std::string lists = contentFolder + "/french-";
    const WordCounts counts("fr_FR");
    const std::vector<Word> real = readWords("/usr/share/dict/french");

    std::vector<Word> common = real;
    // Done before the cut below, so that words too short or too long to be answers use up none of
    // its places.
    std::erase_if(common, [](const Word& word) { return !hasAnswerLength(word); });
    common = counts.commonestFirst(common);
    // Without the minimum, resize would pad a shorter list with empty words.
    common.resize(std::min(common.size(), kCommonFrenchWords));
    // These come after the cut and so are not limited by it, but they rank last. Words already in
    // the list are dropped by the constructor, which keeps the first place.
    append(common, counts.commonestFirst(readWords(lists + "everyday.txt")));
    return Lexicon(real, common, lists, {{"", "S"}, {"", "X"}, {"", "ES"}, {"AL", "AUX"}, {"AIL", "AUX"}});
}

Lexicon::Lexicon(const std::vector<Word>& realWords, std::vector<Word> commonWords,
                 const std::string& listPrefix, std::vector<PluralRule> pluralRules)
    : _tPluralRules(std::move(pluralRules)) {
    // Must be filled before the real words are stored, since that loop leaves out what is blocked.
    for (const Word& word : readWords(listPrefix + "blocked.txt")) _tBlocked.insert(word);
    for (const Word& word : realWords) {
        if (fitsWheel(word) && !_tBlocked.contains(word)) _tRealWordsByLetters[lettersOf(word)].insert(word);
    }

    // Starts with the words that may not be answers, then also collects each answer taken. A
    // failed insert below thus means either barred or a duplicate.
    std::set<Word> passedOver;
    for (const Word& word : readWords(listPrefix + "extra-only.txt")) passedOver.insert(word);
    for (Word& word : commonWords) {
        // The lookup may leave an empty set behind for letters without a real word; spelledBy then
        // adds nothing for it.
        const bool isReal = _tRealWordsByLetters[lettersOf(word)].contains(word);
        if (isReal && hasAnswerLength(word) && passedOver.insert(word).second)
            _tAnswers.push_back(std::move(word));
    }
}

std::vector<Word> Lexicon::spelledBy(const Word& letters) const {
    std::vector<Word> words;
    for (const Word& choice : choicesFrom(lettersOf(letters))) {
        const auto anagrams = _tRealWordsByLetters.find(choice);
        if (anagrams == _tRealWordsByLetters.end()) continue;
        words.insert(words.end(), anagrams->second.begin(), anagrams->second.end());
    }
    return words;
}

bool Lexicon::showsBlockedWord(const Word& text) const {
    for (std::size_t start = 0; start < text.size(); ++start) {
        // Tries each stretch of at least three letters: a text of five has 3 + 2 + 1 = 6 of them,
        // and a text of two has none.
        for (std::size_t length = kShortestAnswer; start + length <= text.size(); ++length) {
            if (_tBlocked.contains(text.substr(start, length))) return true;
        }
    }
    return false;
}

// A rule matches when both endings fit and what remains is equal. PARTIES without IES and PARTY
// without Y both leave PART. The endings are checked first, so the subtractions cannot go below
// zero.
bool Lexicon::isPluralOf(const Word& plural, const Word& singular) const {
    return std::any_of(_tPluralRules.begin(), _tPluralRules.end(), [&](const PluralRule& rule) {
        return plural.ends_with(rule.pluralEnding) && singular.ends_with(rule.singularEnding) &&
               std::string_view(plural).substr(0, plural.size() - rule.pluralEnding.size()) ==
                   std::string_view(singular).substr(0, singular.size() - rule.singularEnding.size());
    });
}

}  // namespace level_maker
