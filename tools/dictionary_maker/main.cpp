// Cuts WordNet down to the answers of some crossword tables. Each line written is one sense:
// the answer, its base word, the part of speech and the definition, with tabs between them.

#include <iostream>
#include <nlohmann/json.hpp>
#include <set>

#include "dictionary_maker/WordNet.h"

namespace dictionary_maker {
namespace {

std::set<std::string> answersOf(const std::vector<std::string>& tables) {
    std::set<std::string> answers;
    for (const std::string& table : tables) {
        for (const auto& row : nlohmann::json::parse(openFile(table))) {
            for (const auto& answer : row.at("position").items()) answers.insert(answer.key());
        }
    }
    return answers;
}

void writeDictionary(const WordNet& wordNet, const std::set<std::string>& answers, const std::string& path) {
    std::ofstream file(path);
    for (const std::string& answer : answers) {
        std::string word = answer;
        for (char& letter : word)
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        for (const Entry& entry : wordNet.lookUp(word)) {
            for (const std::string& sense : entry.senses) {
                file << word << '\t' << entry.base << '\t' << entry.partOfSpeech << '\t' << sense << '\n';
            }
        }
    }
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace
}  // namespace dictionary_maker

int main(int count, char** arguments) try {
    using namespace dictionary_maker;
    if (count < 4)
        throw std::runtime_error("give the WordNet folder, the file to write, and the crossword tables");
    writeDictionary(WordNet(arguments[1]), answersOf({arguments + 3, arguments + count}), arguments[2]);
} catch (const std::exception& error) {
    std::cerr << "dictionary_maker: " << error.what() << '\n';
    return 1;
}
