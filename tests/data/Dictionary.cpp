/*
 * Loads word lists into an index by sorted letters and finds the words that a wheel can spell.
 * Loading turns words into upper case and drops unsuitable ones; the constructor files the rest
 * under their sorted letters, so anagrams share an entry. A lookup sorts the wheel the same way
 * and tries each choice of its letters.
 */
#include "Dictionary.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace glyphora {
namespace {

constexpr std::size_t kLargestWheel = 7;

/// In upper case, the lower-case words of the file that a wheel could hold.
std::vector<std::string> readWords(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(path + " cannot be read");
    std::vector<std::string> words;
    for (std::string word; file >> word;) {
        // A lone # starts a comment that runs to the end of the line; `word` is only a buffer for
        // it.
        if (word == "#") {
            std::getline(file, word);
            continue;
        }
        // An accented letter is 0xC3 and a second byte, which changes case as a plain letter does.
        std::size_t letters = 0;
        bool isLowerCase = true;
        for (char& byte : word) {
            if (byte == '\xC3') continue;
            // Bytes 0xA0 to 0xBF end the lower-case accented letters and 0x80 to 0x9F the
            // capitals, so flipping bit 0x20 turns é (C3 A9) into É (C3 89). Capitals, apostrophes
            // and hyphens disqualify a word.
            isLowerCase &= (byte >= 'a' && byte <= 'z') || (byte & 0xE0) == 0xA0;
            byte ^= 'a' ^ 'A';
            ++letters;
        }
        if (isLowerCase && letters <= kLargestWheel) words.push_back(word);
    }
    return words;
}

std::vector<std::string> largeListFiles(const std::string& language) {
    if (language == "french") return {"/usr/share/dict/french"};
    std::vector<std::string> paths;
    for (const std::string spelling : {"english", "american", "british"}) {
        for (const char* size : {"10", "20", "35", "40", "50", "55", "60", "70"}) {
            paths.push_back("/usr/share/dict/scowl/" + spelling + "-words." + size);
        }
    }
    return paths;
}

}  // namespace

std::vector<std::string> splitLetters(const std::string& word) {
    std::vector<std::string> letters;
    for (const char byte : word) {
        // Bytes of the form 10xxxxxx continue a character, so the text must not begin with one.
        if ((byte & 0xC0) != 0x80) letters.emplace_back();
        letters.back() += byte;
    }
    return letters;
}

Dictionary::Dictionary(const std::string& language) {
    for (const std::string& path : largeListFiles(language)) {
        for (const std::string& word : readWords(path)) {
            std::vector<std::string> letters = splitLetters(word);
            std::sort(letters.begin(), letters.end());
            std::string key;
            for (const std::string& letter : letters) key += letter;
            _tAnagrams[key].push_back(word);
        }
    }
    // The paths are relative, so the program has to run from the folder that holds `tools`; an
    // absent file throws.
    const std::string ownLists = "tools/level_maker/content/" + language;
    for (const std::string& word : readWords(ownLists + "-blocked.txt")) _tBlocked.insert(word);
    for (const std::string& word : readWords(ownLists + "-extra-only.txt")) _tExtraOnly.insert(word);
}

std::set<std::string> Dictionary::spelledBy(std::vector<std::string> letters) const {
    std::sort(letters.begin(), letters.end());
    std::set<std::string> words;
    // Each bit of `chosen` takes one letter: for A, E, T the value 5 gives AT. Because the letters
    // were sorted first, each key comes out in the order the index uses. Seven letters take 127
    // lookups.
    for (unsigned chosen = 1; chosen < 1u << letters.size(); ++chosen) {
        std::string key;
        for (std::size_t place = 0; place < letters.size(); ++place) {
            if (chosen >> place & 1) key += letters[place];
        }
        const auto anagrams = _tAnagrams.find(key);
        if (anagrams != _tAnagrams.end()) words.insert(anagrams->second.begin(), anagrams->second.end());
    }
    return words;
}

}  // namespace glyphora
