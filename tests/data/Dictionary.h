#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace glyphora {

/// The characters of a UTF-8 text.
std::vector<std::string> splitLetters(const std::string& word);

/// The system's large word list of a language and the game's block lists, in upper case. It shares no code
/// with the level maker, so that a mistake there cannot hide itself.
class Dictionary {
public:
    /// "english" or "french".
    explicit Dictionary(const std::string& language);

    /// The words of the large list that the letters spell, blocked ones too.
    std::set<std::string> spelledBy(std::vector<std::string> letters) const;
    bool isBlocked(const std::string& word) const { return _tBlocked.contains(word); }
    bool isExtraOnly(const std::string& word) const { return _tExtraOnly.contains(word); }

private:
    std::unordered_map<std::string, std::vector<std::string>> _tAnagrams;
    std::set<std::string> _tBlocked;
    std::set<std::string> _tExtraOnly;
};

}  // namespace glyphora
