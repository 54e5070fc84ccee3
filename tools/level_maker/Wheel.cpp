#include "level_maker/Wheel.h"

#include <algorithm>
#include <climits>

#include "level_maker/Chance.h"

namespace level_maker {
namespace {

constexpr int kShuffles = 40;

/// Three letters spell their word around the wheel in any order, so faults are weighed, not forbidden.
constexpr int kWordInWheelOrder = 100;
constexpr int kRudeWord = 10;
constexpr int kWordAroundWheel = 1;

int faultsOf(const Word& order, const std::vector<Word>& fullWords, const Lexicon& lexicon) {
    const Word clockwise = order + order;
    const Word bothWays = clockwise + ' ' + Word(clockwise.rbegin(), clockwise.rend());
    int faults = lexicon.showsBlockedWord(bothWays) ? kRudeWord : 0;
    for (const Word& word : fullWords) {
        if (word == order) faults += kWordInWheelOrder;
        if (bothWays.find(word) != Word::npos) faults += kWordAroundWheel;
    }
    return faults;
}

}  // namespace

Word wheelOrder(const Word& letters, const Lexicon& lexicon, platform::Random& random) {
    std::vector<Word> fullWords = lexicon.spelledBy(letters);
    std::erase_if(fullWords, [&](const Word& word) { return word.size() < letters.size(); });

    Word best;
    Word order = letters;
    int fewestFaults = INT_MAX;
    for (int tries = 0; tries < kShuffles && fewestFaults > 0; ++tries) {
        shuffle(order, random);
        const int faults = faultsOf(order, fullWords, lexicon);
        if (faults >= fewestFaults) continue;
        best = order;
        fewestFaults = faults;
    }
    return best;
}

std::vector<Word> extraWordsOf(const Word& letters, const Crossword& crossword, const Lexicon& lexicon) {
    std::vector<Word> words = lexicon.spelledBy(letters);
    std::size_t shortest = letters.size();
    for (const Entry& entry : crossword) {
        std::erase(words, entry.word);
        shortest = std::min(shortest, entry.word.size());
    }
    std::erase_if(words, [shortest](const Word& word) { return word.size() < shortest; });
    std::sort(words.begin(), words.end());
    return words;
}

}  // namespace level_maker
