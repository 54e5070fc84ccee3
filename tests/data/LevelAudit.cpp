/*
 * Checks crossword levels against a set of rules and notes a line for each breach. `auditLevels`
 * goes through the levels in play order with one audit object per level, all adding to the same
 * fault list. Hand-made levels skip the checks of taste and difficulty. Only the check for repeats
 * looks beyond a single level, through a map handed from one to the next. A broken rule does not
 * stop the audit, so one bad level may yield several lines.
 */
#include "LevelAudit.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace glyphora {
namespace {

using Cells = std::map<CellPosition, std::string>;

/// The letters that every theme has a picture of.
const std::string kDrawnLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZÀÂÇÉÈÊËÎÏÔÙÛÜ";

struct Limits {
    int upTo;
    int fewestLetters, mostLetters;
    int fewestWords, mostWords;

    bool hold(int letters, int words) const {
        return letters >= fewestLetters && letters <= mostLetters && words >= fewestWords &&
               words <= mostWords;
    }
};

// Ordered by `upTo`, because the first row that reaches the level's number applies: level 61 falls
// under 300 and needs 5 or 6 letters and 6 to 10 words.
constexpr Limits kCurve[] = {{15, 3, 4, 3, 5}, {60, 4, 5, 4, 7}, {300, 5, 6, 6, 10}, {9999, 6, 7, 7, 14}};
constexpr Limits kEasierLevel = {9999, 5, 6, 5, 7};
constexpr Limits kDifficulties[] = {
    {1, 3, 5, 2, 7}, {2, 5, 6, 5, 7}, {3, 6, 7, 7, 9}, {4, 6, 7, 9, 11}, {5, 6, 7, 11, 14}};

std::string join(const std::vector<std::string>& letters) {
    return std::accumulate(letters.begin(), letters.end(), std::string());
}

std::vector<std::string> sorted(std::vector<std::string> letters) {
    std::sort(letters.begin(), letters.end());
    return letters;
}

/// The texts of all runs of two or more cells, across and down.
std::multiset<std::string> runsOf(const Cells& cells) {
    std::multiset<std::string> runs;
    for (const auto& [start, firstLetter] : cells) {
        for (const CellPosition step : {CellPosition{1, 0}, CellPosition{0, 1}}) {
            // A cell with a neighbour before it lies inside a run that is gathered from its start.
            if (cells.contains({start.x - step.x, start.y - step.y})) continue;
            std::string run;
            for (CellPosition at = start; cells.contains(at); at = {at.x + step.x, at.y + step.y})
                run += cells.at(at);
            // Equal only when the run is a lone cell, which spells nothing in this direction.
            if (run != firstLetter) runs.insert(run);
        }
    }
    return runs;
}

// Flood fill that removes the cells connected to `from`. The position is taken by value, since the
// caller passes a key of the map, which the erasure destroys.
void eraseConnected(Cells& cells, CellPosition from) {
    if (cells.erase(from) == 0) return;
    for (const int step : {-1, 1}) {
        eraseConnected(cells, {from.x + step, from.y});
        eraseConnected(cells, {from.x, from.y + step});
    }
}

class LevelAudit {
public:
    LevelAudit(const AuditedLevel& level, const Dictionary& dictionary, std::vector<std::string>& faults)
        : _level(level), _row(level.section), _dictionary(dictionary), _tFaults(faults) {
        for (const WordPosition& entry : level.crossword.position) _tAnswers.insert(entry.word);
    }

    void checkColumns() {
        // Chapter 70 and index 4 give 107004; challenge chapter 1 and index 5 give 201005.
        const int chapterDigits =
            isChallenge() ? 200000 + _row.ChapterID * 1000 : 100000 + _row.ChapterID * 100;
        require(_row.ID == chapterDigits + _row.SectionIndex, "the ID disagrees with its chapter and index");
        require(_row.ThemeID >= 1 && _row.ThemeID <= 9, "no such theme");
        require(_row.LettersInitialLocation ==
                    "LettersInitialLocationFor" + std::to_string(_row.Letters.size()) + "_001.xml",
                "the wheel's layout is for another number of letters");
        for (const std::string& letter : _row.Letters) {
            // The length is checked as well, since `find` alone would accept two neighbours in the
            // list such as AB.
            require(splitLetters(letter).size() == 1 && kDrawnLetters.find(letter) != std::string::npos,
                    "no picture of " + letter);
        }
        // A range is needed exactly when a normal level has a reward; a challenge level must have
        // none.
        require(_row.TigerRandomRange.has_value() == (_row.FirstReward && !isChallenge()),
                "the reward and its range disagree");
    }

    void checkGrid() {
        Cells cells;
        for (const WordPosition& entry : _level.crossword.position) place(entry, cells);
        // Comparing multisets catches both an answer that the grid does not spell and an
        // accidental word where two answers touch.
        require(runsOf(cells) == _tAnswers, "the runs of cells are not exactly the answers");

        const auto byRow = [](const auto& a, const auto& b) { return a.first.y < b.first.y; };
        // The ends of the map serve as smallest and largest x, which relies on its keys sorting by
        // x first; y needs this search. The iterators must be read before the flood fill empties
        // the map.
        const auto [top, bottom] = std::minmax_element(cells.begin(), cells.end(), byRow);
        require(cells.begin()->first.x == 0 && top->first.y == 0, "the grid does not start at 0");
        require(_level.isHandMade || (cells.rbegin()->first.x < 12 && bottom->first.y < 11),
                "the grid is too large");

        eraseConnected(cells, cells.begin()->first);
        require(cells.empty(), "the grid is not connected");
    }

    void checkWords() {
        std::vector<std::string> words = _row.ExtraWords;
        words.insert(words.end(), _tAnswers.begin(), _tAnswers.end());
        require(std::set(words.begin(), words.end()).size() == words.size(), "a word is listed twice");
        const std::vector<std::string> wheel = sorted(_row.Letters);
        for (const std::string& word : words) {
            const std::vector<std::string> letters = sorted(splitLetters(word));
            // On sorted ranges `includes` respects repeats: PAP needs two Ps and fails on a wheel
            // with one.
            const bool fits = std::includes(wheel.begin(), wheel.end(), letters.begin(), letters.end());
            require(letters.size() >= 2 && fits, "the wheel does not spell " + word);
            require(!_dictionary.isBlocked(word), word + " is blocked");
        }
        const auto usesAll = [&](const std::string& word) {
            return splitLetters(word).size() == wheel.size();
        };
        require(std::any_of(_tAnswers.begin(), _tAnswers.end(), usesAll), "no answer uses every letter");
    }

    void checkTaste() {
        require(!_tAnswers.contains(join(_row.Letters)), "the wheel gives an answer away");
        const std::set<std::string> realWords = _dictionary.spelledBy(_row.Letters);
        std::size_t shortest = _row.Letters.size();
        for (const std::string& answer : _tAnswers) {
            shortest = std::min(shortest, splitLetters(answer).size());
            require(!_dictionary.isExtraOnly(answer), answer + " is unfit as an answer");
            // X as well as S, for French plurals such as JEUX.
            require(!_tAnswers.contains(answer + "S") && !_tAnswers.contains(answer + "X"),
                    answer + " stands beside its plural");
        }
        require(shortest > 2 || _row.ChapterID == 1, "an answer has two letters");

        const std::set<std::string> extras(_row.ExtraWords.begin(), _row.ExtraWords.end());
        for (const std::string& word : realWords) {
            if (_tAnswers.contains(word) || extras.contains(word) || _dictionary.isBlocked(word)) continue;
            // An unlisted dictionary word is tolerated only if it is shorter than the shortest
            // answer: where that has three letters, a two-letter word may be absent but SPAS may
            // not.
            require(splitLetters(word).size() < shortest, word + " is refused");
        }
    }

    void checkCurve() {
        const int letters = static_cast<int>(_row.Letters.size());
        const int words = static_cast<int>(_tAnswers.size());
        if (isChallenge())
            return require(kDifficulties[_row.ChapterID - 1].hold(letters, words), "off the curve");
        // The name must not exceed 9999, since the last row is what ends the walk.
        const Limits* limits = kCurve;
        while (_row.Name > limits->upTo) ++limits;
        // Past level 300 each chapter opens with a lighter level.
        const bool isEasierLevel = _row.Name > 300 && _row.SectionIndex == 1;
        require((isEasierLevel ? kEasierLevel : *limits).hold(letters, words), "off the curve");
    }

    /// `lastSeen` holds the latest place of every answer, and of every set of letters in brackets.
    void checkRepeats(int place, std::map<std::string, int>& lastSeen) {
        // The brackets keep the sorted wheel [AET] apart from an answer AET in the one map. A set
        // of letters may not return at any distance, even in a hand-made level.
        require(lastSeen.emplace("[" + join(sorted(_row.Letters)) + "]", place).second,
                "the letters came before");
        for (const std::string& answer : _tAnswers) {
            // An existing entry keeps its old place, so the gap is measured before the update. An
            // answer of level 5 may return in level 16 at the earliest. Hand-made levels are
            // excused but still leave their place for later ones.
            const auto [seen, isNew] = lastSeen.emplace(answer, place);
            require(isNew || place - seen->second > 10 || _level.isHandMade, answer + " came just before");
            seen->second = place;
        }
    }

private:
    bool isChallenge() const { return _row.ID > 200000; }

    void place(const WordPosition& entry, Cells& cells) {
        const std::vector<std::string> letters = splitLetters(entry.word);
        const CellPosition first = entry.cells.front();
        const bool isDown = entry.cells.back().x == first.x;
        for (int index = 0; const CellPosition cell : entry.cells) {
            const CellPosition inLine =
                isDown ? CellPosition{first.x, first.y + index} : CellPosition{first.x + index, first.y};
            require(cell == inLine, entry.word + " is not in one line");
            // `emplace` leaves a letter that is already there and hands it back, so crossing words
            // pass when they agree on it.
            require(cells.emplace(cell, letters[index]).first->second == letters[index],
                    "two letters share a cell");
            ++index;
        }
    }

    void require(bool holds, const std::string& fault) {
        if (!holds) _tFaults.push_back(std::to_string(_row.ID) + ": " + fault);
    }

    const AuditedLevel& _level;
    const SectionInfo& _row;
    const Dictionary& _dictionary;
    std::vector<std::string>& _tFaults;
    std::multiset<std::string> _tAnswers;
};

}  // namespace

std::vector<std::string> auditLevels(const std::vector<AuditedLevel>& levels, const Dictionary& dictionary) {
    std::vector<std::string> faults;
    std::map<std::string, int> lastSeen;
    for (int place = 0; const AuditedLevel& level : levels) {
        LevelAudit audit(level, dictionary, faults);
        audit.checkColumns();
        audit.checkGrid();
        audit.checkWords();
        // Hand-made levels count as places too, so this comes before they are let off.
        audit.checkRepeats(place++, lastSeen);
        if (level.isHandMade) continue;
        audit.checkTaste();
        audit.checkCurve();
    }
    return faults;
}

}  // namespace glyphora
