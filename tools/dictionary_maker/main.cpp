// Cuts WordNet down to the answers of some crossword tables. Each line written is one sense:
// the answer, its base word, the part of speech and the definition, with tabs between them.

#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "dictionary_maker/WordNet.h"

namespace dictionary_maker {
namespace {

// The answers are the keys of each row's "position" object. The set merges those that several
// tables share and puts them in order, which makes the output independent of the order of the
// tables.
std::set<std::string> answersOf(const std::vector<std::string>& tables) {
    std::set<std::string> answers;
    for (const std::string& table : tables) {
        for (const auto& row : nlohmann::json::parse(openFile(table))) {
            for (const auto& answer : row.at("position").items()) answers.insert(answer.key());
        }
    }
    return answers;
}

using Supplement = std::map<std::string, Entry>;

Supplement readSupplement(const std::string& path) {
    Supplement entries;
    std::ifstream file = openFile(path);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with('#')) continue;
        std::istringstream fields(line);
        std::string word, partOfSpeech, sense;
        // The last field runs to the end of the line, so a meaning may itself contain a bar:
        // "word|noun|this | that" keeps "this | that".
        std::getline(std::getline(std::getline(fields, word, '|'), partOfSpeech, '|'), sense);
        // This also refuses an empty line; a comment has to start with "#".
        if (sense.empty()) throw std::runtime_error(path + ": no meaning in \"" + line + '"');
        // If a word occurs twice, the later line replaces the earlier one.
        entries[word] = {.base = word, .partOfSpeech = partOfSpeech, .senses = {sense}};
    }
    return entries;
}

void writeDictionary(const WordNet& wordNet, const Supplement& supplement,
                     const std::set<std::string>& answers, const std::string& path) {
    std::ofstream file(path);
    for (const std::string& answer : answers) {
        std::string word = answer;
        // The detour through unsigned char is needed because tolower() is undefined for negative
        // values other than EOF.
        for (char& letter : word)
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        const auto own = supplement.find(word);
        // A supplement entry replaces everything WordNet has for the word. It is found by the
        // lower-case spelling, so it must be written that way. An answer without entries leaves no
        // line.
        for (const Entry& entry : own != supplement.end() ? std::vector{own->second} : wordNet.lookUp(word)) {
            for (const std::string& sense : entry.senses) {
                file << word << '\t' << entry.base << '\t' << entry.partOfSpeech << '\t' << sense << '\n';
            }
        }
    }
    // A stream that failed to open or to write stays failed, so this one check covers both.
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace
}  // namespace dictionary_maker

int main(int count, char** arguments) try {
    using namespace dictionary_maker;
    if (count < 5)
        throw std::runtime_error(
            "give the WordNet folder, its supplement, the file to write, and the crossword tables");
    // The inputs are read before the output is opened, so an unreadable one leaves an existing
    // dictionary untouched. With six arguments counted, the tables are the fourth and fifth.
    writeDictionary(WordNet(arguments[1]), readSupplement(arguments[2]),
                    answersOf({arguments + 4, arguments + count}), arguments[3]);
} catch (const std::exception& error) {
    std::cerr << "dictionary_maker: " << error.what() << '\n';
    return 1;
}
