#pragma once

#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace dictionary_maker {

/// Throws when the file cannot be read.
std::ifstream openFile(const std::string& path);

/// What a word means as a form of one base word in one part of speech.
struct Entry {
    std::string base;
    std::string partOfSpeech;
    std::vector<std::string> senses;  ///< The commonest first.
    int uses = 0;                     ///< How often WordNet's sample texts use it.
};

/// The WordNet database, as far as it suits a family game: without names, abbreviations and offensive senses.
class WordNet {
public:
    explicit WordNet(const std::string& folder);

    /// For a lower-case word, inflected or not. The commonest entry comes first.
    std::vector<Entry> lookUp(const std::string& word) const;

private:
    using Words = std::vector<std::string>;

    /// One meaning, and the words that can have it.
    struct Synset {
        Words words;
        std::string definition;
        Words usages;  ///< The ids of noun synsets such as "slang".
    };

    struct Ending {
        std::string inflected;
        std::string base;
    };

    struct WordClass {
        std::string name;
        std::string file;
        std::vector<Ending> endings;
        std::unordered_map<std::string, Synset> synsets;
        std::unordered_map<std::string, Words> synsetsOfWord;
        std::unordered_map<std::string, Words> basesOfIrregular;
        std::unordered_map<std::string, int> uses;
    };

    static void read(WordClass& wordClass, const std::string& folder);
    static Synset readSynset(std::istream& line);
    void countUses(const std::string& folder);
    Words basesOf(const std::string& word, const WordClass& wordClass) const;
    Words sensesOf(const std::string& base, const WordClass& wordClass) const;
    bool isOffensive(const Synset& synset) const;

    std::vector<WordClass> _tClasses;
};

}  // namespace dictionary_maker
