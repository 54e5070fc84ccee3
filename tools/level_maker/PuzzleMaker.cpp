/*
 * Picks letters and answers for a series of levels, place by place. The constructor groups the
 * answers into letter sets; for each open place, make drafts a batch of sets, sorts them by cost
 * and keeps the cheapest that finish can turn into a puzzle. Ranks index _tUses and _tFreeFrom, so
 * beginSeries has to size both before anything is drafted. Letters and words are marked as used
 * only once a puzzle is finished, so a rejected draft blocks nothing for later levels.
 */
#include "level_maker/PuzzleMaker.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "level_maker/Chance.h"
#include "level_maker/Layout.h"
#include "level_maker/Wheel.h"

namespace level_maker {
namespace {

constexpr int kPuzzlesBeforeRepeat = 10;
/// Each level is the best of this many drafts.
constexpr std::size_t kDraftsCompared = 24;

// The cost of a word. Its rarity adds the square root of its rank: about 30 at 1,000, and 80 at the end.
constexpr int kCostPerUse = 1;
// Counts only in the order in which a draft picks words, not in the draft's own cost. On a wheel
// of six, a word of four letters pays 24.
constexpr int kCostPerLetterShort = 12;
constexpr int kCostOfEndingInS = 12;
/// The very commonest words are mostly grammar, such as THE and ITS, which are dull to find.
constexpr int kGrammarWords = 70;
// Makes a step in the cost: rank 69 costs 8 + 35 = 43 before other charges, rank 70 just 8.
constexpr int kCostOfGrammarWord = 35;
constexpr int kWordCostNoise = 12;

// The cost of a draft, on top of the mean cost of its words.
constexpr int kCostPerMissingWord = 14;
constexpr int kCostOfOtherWheelSize = 40;
constexpr int kCostOfEarlierSeries = 70;
/// Letters that spell many words are kept for the levels that need many.
constexpr int kCostPerSpareWord = 3;

}  // namespace

PuzzleMaker::PuzzleMaker(const Lexicon& lexicon, platform::Random& random)
    : _lexicon(lexicon), _random(random) {
    std::unordered_map<Word, std::vector<Rank>> anagrams;
    // The lexicon lists no answer twice, so ranks have no gaps and _tRanks.size() is also the
    // number of ranks.
    for (Rank rank = 0; const Word& word : lexicon.answers()) {
        _tRanks[word] = rank;
        anagrams[lettersOf(word)].push_back(rank++);
    }
    // Done before the next loop, whose anagrams[choice] can add keys without words. Each set made
    // here therefore has at least one answer that uses all its letters.
    for (const auto& entry : anagrams) _tLetterSets[entry.first].letters = entry.first;
    for (auto& [letters, letterSet] : _tLetterSets) {
        for (const Word& choice : choicesFrom(letters)) {
            const std::vector<Rank>& ranks = anagrams[choice];
            letterSet.answers.insert(letterSet.answers.end(), ranks.begin(), ranks.end());
        }
        // The ranks were joined choice by choice; sorting puts the commonest first again.
        std::sort(letterSet.answers.begin(), letterSet.answers.end());
    }
}

std::vector<Puzzle> PuzzleMaker::makeSeries(const std::vector<Demand>& demands,
                                            const std::map<int, Puzzle>& given) {
    beginSeries(given);
    std::vector<Puzzle> puzzles;
    for (int place = 0; place < std::ssize(demands); ++place) {
        // The answers of a given puzzle must not come in the ten before it either.
        const auto pastReach = given.upper_bound(place + kPuzzlesBeforeRepeat);
        // Covers given puzzles from this place up to ten ahead. At place 5, one at place 15 bars
        // its answers until place 26. Going upwards lets the later puzzle decide when two share a
        // word.
        for (auto ahead = given.lower_bound(place); ahead != pastReach; ++ahead)
            keepOut(ahead->second, ahead->first);

        // A given puzzle ignores its demand and adds nothing to _tUses.
        puzzles.push_back(given.contains(place) ? given.at(place) : make(demands[place], place));
        fmt::print(stderr, "\r  level {} of {}", place + 1, demands.size());
    }
    fmt::print(stderr, "\n");
    return puzzles;
}

void PuzzleMaker::beginSeries(const std::map<int, Puzzle>& given) {
    _tUses.assign(_tRanks.size(), 0);
    _tFreeFrom.assign(_tRanks.size(), 0);
    for (auto& [letters, letterSet] : _tLetterSets) {
        // Moves the mark of the last series into the lasting one and clears it, which must happen
        // before the given puzzles take their letters below.
        letterSet.wasInEarlierSeries |= std::exchange(letterSet.isTaken, false);
    }
    // Taken from the start, so that no earlier place uses them up. Letters that no answer has get
    // a new set without answers, from which draft makes nothing.
    for (const auto& [place, puzzle] : given) _tLetterSets[lettersOf(puzzle.letters)].isTaken = true;
}

void PuzzleMaker::keepOut(const Puzzle& puzzle, int place) {
    for (const Entry& entry : puzzle.crossword) {
        const auto rank = _tRanks.find(entry.word);
        // A given puzzle may hold words that are not answers, and these are skipped. An answer at
        // place 3 is free from 14, which leaves the ten places 4 to 13 without it.
        if (rank != _tRanks.end()) _tFreeFrom[rank->second] = place + kPuzzlesBeforeRepeat + 1;
    }
}

Puzzle PuzzleMaker::make(const Demand& demand, int place) {
    std::vector<LetterSet*> untried = freeLetterSets(demand);
    while (!untried.empty()) {
        std::vector<Draft> drafts;
        // Each set is popped whether or not it gave a draft, so a level tries it once at most. If
        // a whole batch fails in finish, the outer loop goes on with the next.
        for (; !untried.empty() && drafts.size() < kDraftsCompared; untried.pop_back()) {
            if (std::optional<Draft> next = draft(*untried.back(), demand, place))
                drafts.push_back(std::move(*next));
        }
        std::stable_sort(drafts.begin(), drafts.end(),
                         [](const Draft& a, const Draft& b) { return a.cost < b.cost; });
        // Laying out is left to this loop, which stops at the first success, so dearer drafts are
        // not laid out at all.
        for (const Draft& best : drafts) {
            const std::optional<Puzzle> puzzle = finish(best, demand);
            if (!puzzle) continue;
            best.letterSet->isTaken = true;
            for (const Word& word : best.words) ++_tUses[_tRanks.at(word)];
            keepOut(*puzzle, place);
            return *puzzle;
        }
    }
    throw std::runtime_error(fmt::format("no letters are left for level {}", place + 1));
}

std::vector<PuzzleMaker::LetterSet*> PuzzleMaker::freeLetterSets(const Demand& demand) {
    std::vector<LetterSet*> free;
    for (auto& [letters, letterSet] : _tLetterSets) {
        const bool hasSize =
            std::ssize(letters) >= demand.fewestLetters && std::ssize(letters) <= demand.mostLetters;
        // The pointers stay valid because a std::map does not move its elements.
        if (hasSize && !letterSet.isTaken) free.push_back(&letterSet);
    }
    shuffle(free, _random);
    return free;
}

std::optional<PuzzleMaker::Draft> PuzzleMaker::draft(LetterSet& letterSet, const Demand& demand, int place) {
    const std::vector<Word>& answers = _lexicon.answers();
    std::vector<std::pair<int, Rank>> offers;
    for (const Rank rank : letterSet.answers) {
        // Vocabulary is a number of ranks: 500 admits ranks 0 to 499.
        if (rank >= demand.vocabulary || _tFreeFrom[rank] > place) continue;
        const int lettersShort = static_cast<int>(letterSet.letters.size() - answers[rank].size());
        offers.emplace_back(
            costOf(rank) + lettersShort * kCostPerLetterShort + _random.between(0, kWordCostNoise), rank);
    }
    std::sort(offers.begin(), offers.end());
    // The best word of all the letters goes first, whatever it costs.
    const auto fullWord = std::find_if(offers.begin(), offers.end(), [&](const auto& offer) {
        return answers[offer.second].size() == letterSet.letters.size();
    });
    // A level needs a word that uses the whole wheel, so a set whose full words are all too rare
    // or still kept out gives no draft.
    if (fullWord == offers.end()) return std::nullopt;
    // Moves the full word to the front and leaves the rest in order: A, B, FULL, C becomes FULL,
    // A, B, C.
    std::rotate(offers.begin(), fullWord, fullWord + 1);

    Draft draft{.letterSet = &letterSet};
    for (const auto& [offerCost, rank] : offers) {
        if (std::ssize(draft.words) == demand.wantedWords) break;
        // Only the clashing word is dropped; later offers can still fill its place.
        if (clashes(answers[rank], draft.words)) continue;
        draft.words.push_back(answers[rank]);
        draft.cost += costOf(rank);
    }
    const int count = static_cast<int>(draft.words.size());
    if (count < demand.fewestWords) return std::nullopt;

    // The long word is the one that a player remembers, so it weighs half as much as all together.
    draft.cost = draft.cost / count + costOf(offers.front().second) / 2;
    // Say three words cost 40, 20 and 30, the first being the full one: 90 / 3 + 40 / 2 = 50. With
    // five words wanted, two missing add 28, and ten answers in the set leave seven spare for 21
    // more, 99 in all.
    draft.cost += (demand.wantedWords - count) * kCostPerMissingWord;
    draft.cost += (static_cast<int>(letterSet.answers.size()) - count) * kCostPerSpareWord;
    if (std::ssize(letterSet.letters) != demand.wantedLetters) draft.cost += kCostOfOtherWheelSize;
    if (letterSet.wasInEarlierSeries) draft.cost += kCostOfEarlierSeries;
    return draft;
}

std::optional<Puzzle> PuzzleMaker::finish(const Draft& draft, const Demand& demand) {
    const std::optional<Crossword> crossword = layOut(draft.words, _random);
    if (!crossword) return std::nullopt;
    const Word& letters = draft.letterSet->letters;
    Puzzle puzzle{wheelOrder(letters, _lexicon, _random), *crossword,
                  extraWordsOf(letters, *crossword, _lexicon)};
    const auto isEveryday = [this](const Word& word) { return _tRanks.contains(word); };
    // At least one extra word must then be an answer of the lexicon. Otherwise the draft is given
    // up and make turns to the next cheapest.
    if (demand.needsExtraWords &&
        std::none_of(puzzle.extraWords.begin(), puzzle.extraWords.end(), isEveryday)) {
        return std::nullopt;
    }
    return puzzle;
}

int PuzzleMaker::costOf(Rank rank) const {
    int cost = static_cast<int>(std::sqrt(rank)) + _tUses[rank] * kCostPerUse;
    if (rank < kGrammarWords) cost += kCostOfGrammarWord;
    if (_lexicon.answers()[rank].ends_with('S')) cost += kCostOfEndingInS;
    return cost;
}

// Asks both ways round, since either the singular or the plural may have been chosen first.
bool PuzzleMaker::clashes(const Word& word, const std::vector<Word>& chosen) const {
    return std::any_of(chosen.begin(), chosen.end(), [&](const Word& other) {
        return _lexicon.isPluralOf(word, other) || _lexicon.isPluralOf(other, word);
    });
}

}  // namespace level_maker
