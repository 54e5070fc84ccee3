#pragma once

#include <string>
#include <vector>

#include "level/AnswerGrid.h"
#include "level/Crossword.h"

namespace glyphora {

/// The words of a level that are not in its grid. The default has none.
struct ExtraWords {
    std::vector<std::string> all;
    /// The positions in `all`, from 1, of those not collected yet.
    std::vector<int> pending;

    bool isPending(const std::string& word) const;
    void collect(const std::string& word);
};

/// What a spelled word is. The first of these that applies holds.
enum class Verdict {
    kSingleLetter,
    kFoundBefore,
    kWrongLength,  ///< Shorter or longer than every answer left, even if it is an extra word.
    kNewExtra,
    kCollectedBefore,
    kNewAnswer,
    kWrongWord,
};

Verdict judgeWord(const std::string& word, const Crossword& crossword, const ExtraWords& extras);

/// How the wheel and the preview answer a verdict.
StrokeResult resultOf(Verdict verdict);

}  // namespace glyphora
