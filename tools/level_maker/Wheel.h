#pragma once

#include <vector>

#include "level_maker/Lexicon.h"
#include "level_maker/Puzzle.h"
#include "platform/Random.h"

namespace level_maker {

/// The letters in an order that gives no word away and shows nothing rude, read around the wheel either way.
Word wheelOrder(const Word& letters, const Lexicon& lexicon, platform::Random& random);

/// Every real word of the letters that is not in the crossword and is as long as its answers are, from
/// the shortest to the longest. The board takes no word of another length.
std::vector<Word> extraWordsOf(const Word& letters, const Crossword& crossword, const Lexicon& lexicon);

}  // namespace level_maker
