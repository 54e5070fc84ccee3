#pragma once

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "level_maker/Curve.h"
#include "level_maker/Lexicon.h"
#include "level_maker/Puzzle.h"
#include "platform/Random.h"

namespace level_maker {

/// Makes the puzzles of one language, a series at a time. Within a series no set of letters comes twice and
/// no answer comes back within ten puzzles. Common words are preferred, and words that were used less.
class PuzzleMaker {
public:
    PuzzleMaker(const Lexicon& lexicon, platform::Random& random);

    /// One puzzle for each demand, but for the places that `given` fills. Letters of an earlier series come
    /// again only where no others do as well. Throws when the words run out.
    std::vector<Puzzle> makeSeries(const std::vector<Demand>& demands, const std::map<int, Puzzle>& given);

private:
    /// A place in `Lexicon::answers()`, so the lower the commoner.
    using Rank = int;

    struct LetterSet {
        Word letters;
        /// All that the letters spell, the commonest first.
        std::vector<Rank> answers;
        bool isTaken = false;
        bool wasInEarlierSeries = false;
    };

    /// The answers that a set of letters would have, and how poor a level they would make.
    struct Draft {
        LetterSet* letterSet = nullptr;
        std::vector<Word> words;
        int cost = 0;
    };

    void beginSeries(const std::map<int, Puzzle>& given);
    void keepOut(const Puzzle& puzzle, int place);
    Puzzle make(const Demand& demand, int place);
    std::vector<LetterSet*> freeLetterSets(const Demand& demand);
    std::optional<Draft> draft(LetterSet& letterSet, const Demand& demand, int place);
    std::optional<Puzzle> finish(const Draft& draft, const Demand& demand);
    int costOf(Rank rank) const;
    bool clashes(const Word& word, const std::vector<Word>& chosen) const;

    const Lexicon& _lexicon;
    platform::Random& _random;
    std::map<Word, LetterSet> _tLetterSets;
    std::unordered_map<Word, Rank> _tRanks;
    /// By rank: how often the word is an answer in this series, and the first place where it may be one
    /// again.
    std::vector<int> _tUses;
    std::vector<int> _tFreeFrom;
};

}  // namespace level_maker
