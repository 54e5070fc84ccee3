/*
 * Sorts a spelled word into one verdict by a fixed chain of tests, then maps that verdict to what
 * the player sees. The crossword knows the answers and which are left, and the extra words know
 * which are uncollected. Judging changes neither; a new extra stays pending until collect is
 * called.
 */
#include "level/Judging.h"

#include <algorithm>

#include "core/Helpers.h"
#include "core/Text.h"
#include "data/Tables.h"

namespace glyphora {
namespace {

auto findPending(const ExtraWords& extras, const std::string& word) {
    return std::find_if(extras.pending.begin(), extras.pending.end(), [&](int position) {
        const std::string* extra = rowAt(extras.all, position);
        return extra && *extra == word;
    });
}

// Holds when the length lies between the shortest and longest answer: with answers of 3 and 5
// letters, 4 passes, 2 and 6 do not. No answers at all gives false.
bool isWithinLengthsOf(const std::vector<std::string>& answers, int length) {
    const auto noLonger = [length](const std::string& word) { return getLettersNumFromStr(word) <= length; };
    const auto noShorter = [length](const std::string& word) { return getLettersNumFromStr(word) >= length; };
    return std::any_of(answers.begin(), answers.end(), noLonger) &&
           std::any_of(answers.begin(), answers.end(), noShorter);
}

}  // namespace

bool ExtraWords::isPending(const std::string& word) const {
    return findPending(*this, word) != pending.end();
}

void ExtraWords::collect(const std::string& word) {
    // Erasing end() is undefined, so a word that is not pending must be kept from the erase.
    if (isPending(word)) pending.erase(findPending(*this, word));
}

Verdict judgeWord(const std::string& word, const Crossword& crossword, const ExtraWords& extras) {
    const int length = getLettersNumFromStr(word);
    if (length <= 1) return Verdict::kSingleLetter;
    if (crossword.isAnswer(word) && !crossword.isLeft(word)) return Verdict::kFoundBefore;
    if (!isWithinLengthsOf(crossword.answersLeft(), length)) return Verdict::kWrongLength;
    if (extras.isPending(word)) return Verdict::kNewExtra;
    // Tested before the collected extras, so a word in both lists still counts as an answer.
    if (crossword.isLeft(word)) return Verdict::kNewAnswer;
    return contains(extras.all, word) ? Verdict::kCollectedBefore : Verdict::kWrongWord;
}

StrokeResult resultOf(Verdict verdict) {
    switch (verdict) {
        case Verdict::kSingleLetter: return StrokeResult::kIdle;
        case Verdict::kFoundBefore: return StrokeResult::kExist;
        case Verdict::kNewExtra: return StrokeResult::kExtraCorrect;
        case Verdict::kCollectedBefore: return StrokeResult::kExtraExist;
        case Verdict::kNewAnswer: return StrokeResult::kCorrect;
        case Verdict::kWrongLength:
        case Verdict::kWrongWord: break;
    }
    return StrokeResult::kError;
}

}  // namespace glyphora
