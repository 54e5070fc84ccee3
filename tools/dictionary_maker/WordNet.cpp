/*
 * Reads the WordNet files into one table for each part of speech and answers look-ups from memory.
 * The constructor loads synsets, index, irregular forms and use counts, after which nothing
 * changes. lookUp() asks basesOf() for the base forms of a word, sensesOf() for their definitions,
 * and sorts the entries by use. Offensive senses are sifted out during the look-up and not while
 * reading, because isOffensive() follows links into the noun table.
 */
#include "dictionary_maker/WordNet.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace dictionary_maker {
namespace {

using Words = std::vector<std::string>;

/// In the order of the numbers that WordNet gives them.
enum { kNoun, kVerb, kAdjective, kAdverb };

constexpr std::size_t kMaxSenses = 4;

// These are compared with the words of the noun synsets to which a sense's usage links lead,
// whereas the marks below are searched for in the definition's text.
const Words kOffensiveUsages = {"disparagement", "ethnic_slur", "obscenity"};
/// Many senses that are offensive, or slang on adult subjects, show it only in their definition.
const Words kOffensiveMarks = {"offensive term",
                               "offensive name",
                               "considered offensive",
                               "derogatory",
                               "disparaging",
                               "pejorative",
                               "slur)",
                               "vulgar slang",
                               "vulgar term",
                               "obscene term",
                               "obscene word",
                               "term of abuse",
                               "insulting term",
                               "street name",
                               "term for a woman",
                               "attractive young wom",
                               "unpleasant woman",
                               "unpleasant girl",
                               "unattractive",
                               "sexual",
                               "have sex",
                               "sex appeal",
                               "masturbat",
                               "prostitut",
                               "penis",
                               "genitals",
                               "testicle",
                               "orgasm",
                               "copulat",
                               "promiscu",
                               "Negro",
                               "Black person",
                               "retarded",
                               "marijuana",
                               "cocaine",
                               "defecat",
                               "urinat"};

bool contains(const Words& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Marks match inside words and by case, so that a stem such as "urinat" covers both "urinate" and
// "urination".
bool mentionsAny(const std::string& text, const Words& marks) {
    return std::any_of(marks.begin(), marks.end(),
                       [&](const std::string& mark) { return text.find(mark) != std::string::npos; });
}

Words wordsOf(std::istream& line) {
    return {std::istream_iterator<std::string>(line), {}};
}

/// Calls `read(first word, rest of the line)`, except for the licence, whose lines are indented.
void forEachLine(const std::string& path, auto read) {
    std::ifstream file = openFile(path);
    for (std::string text; std::getline(file, text);) {
        std::istringstream line(text);
        // Taking the first word moves the stream on, so the reader gets the rest of the line.
        // Empty lines are passed over.
        if (std::string first; !text.starts_with(' ') && line >> first) read(first, line);
    }
}

}  // namespace

std::ifstream openFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    return file;
}

// The classes must stand in the order of the enum, whose values index them. Within a class the
// order of endings matters too, as basesOf() takes the first that leads to a known word: "ed" is
// tried as "e" before it is simply cut off. Adverbs have no endings, so apart from irregular forms
// they are found as they are spelled.
WordNet::WordNet(const std::string& folder)
    : _tClasses{{"noun",
                 "noun",
                 {{"s", ""},
                  {"ses", "s"},
                  {"xes", "x"},
                  {"zes", "z"},
                  {"ches", "ch"},
                  {"shes", "sh"},
                  {"men", "man"},
                  {"ies", "y"}}},
                {"verb",
                 "verb",
                 {{"s", ""}, {"ies", "y"}, {"es", ""}, {"ed", "e"}, {"ed", ""}, {"ing", "e"}, {"ing", ""}}},
                {"adjective", "adj", {{"er", "e"}, {"er", ""}, {"est", "e"}, {"est", ""}}},
                {"adverb", "adv"}} {
    for (WordClass& wordClass : _tClasses) read(wordClass, folder);
    countUses(folder);
}

void WordNet::read(WordClass& wordClass, const std::string& folder) {
    forEachLine(folder + "/data." + wordClass.file,
                [&](const std::string& id, std::istream& line) { wordClass.synsets[id] = readSynset(line); });
    // The second field counts the synsets, whose ids end the line.
    forEachLine(folder + "/index." + wordClass.file, [&](const std::string& word, std::istream& line) {
        const Words fields = wordsOf(line);
        // With a count of 2 the last two fields are kept. Their order is that of the file, and
        // sensesOf() relies on it to give the commonest first.
        wordClass.synsetsOfWord[word].assign(fields.end() - std::stoi(fields.at(1)), fields.end());
    });
    forEachLine(folder + "/" + wordClass.file + ".exc", [&](const std::string& word, std::istream& line) {
        // A line such as "geese goose" gives the inflected form and then its bases, of which there
        // may be several.
        wordClass.basesOfIrregular[word] = wordsOf(line);
    });
}

WordNet::Synset WordNet::readSynset(std::istream& line) {
    Synset synset;
    std::string skipped, text;
    int count = 0;
    // The two skipped fields are the file number and the type. The number of words is hexadecimal,
    // so "0a" means ten.
    line >> skipped >> skipped >> std::hex >> count;
    // An adjective may carry its position, as in "galore(ip)".
    while (count-- > 0 && line >> text >> skipped) synset.words.push_back(text.substr(0, text.find('(')));
    // The number of pointers is decimal again: without the switch back, "010" would be read as 16,
    // and the loop would run on into the definition.
    line >> std::dec >> count;
    // A pointer has four fields: its symbol, the id it leads to, the part of speech and the words
    // concerned. Those that are not usage links are read just to get past them.
    for (std::string pointer; count-- > 0 && line >> pointer >> text >> skipped >> skipped;) {
        if (pointer == ";u") synset.usages.push_back(text);
    }
    // Drops what is left before the bar, such as the sentence frames of a verb.
    std::getline(line, skipped, '|');
    std::getline(line >> std::ws, text, '"');  // Examples follow in quotes.
    // Cuts what led up to the examples: "a small dog; " becomes "a small dog". If there is nothing
    // but such characters, find_last_not_of() gives npos, adding 1 wraps to 0, and the definition
    // is empty.
    synset.definition = text.substr(0, text.find_last_not_of(" ;:,(") + 1);
    // A quote inside brackets cuts off the closing one, so "(as in" gets its bracket back.
    if (std::ranges::count(synset.definition, '(') > std::ranges::count(synset.definition, ')'))
        synset.definition += ')';
    std::replace(synset.definition.begin(), synset.definition.end(), '`', '\'');
    return synset;
}

void WordNet::countUses(const std::string& folder) {
    // A line reads "run%2:38:00:: 1 106": the word, its class counted from 1, and last the sense's count.
    forEachLine(folder + "/cntlist.rev", [&](const std::string& key, std::istream& line) {
        const std::size_t mark = key.find('%');
        const int number = key.at(mark + 1) - '1';
        // Number 5 marks satellite adjectives, which share the adjectives' file; it gives 4 here,
        // past the last class, and is counted with them. The counts of a word's senses add up to
        // one figure per class.
        _tClasses[number > kAdverb ? kAdjective : number].uses[key.substr(0, mark)] +=
            std::stoi(wordsOf(line).at(1));
    });
}

std::vector<Entry> WordNet::lookUp(const std::string& word) const {
    std::vector<Entry> entries;
    for (const WordClass& wordClass : _tClasses) {
        Words bases = basesOf(word, wordClass);
        // The word itself is tried as well, since a form can have a meaning of its own: "left" is
        // an adjective besides belonging to "leave". The check avoids a double entry where the
        // list of irregular forms already names it.
        if (!contains(bases, word)) bases.insert(bases.begin(), word);
        for (const std::string& base : bases) {
            const auto uses = wordClass.uses.find(base);
            Entry entry{base, wordClass.name, sensesOf(base, wordClass),
                        uses == wordClass.uses.end() ? 0 : uses->second};
            // An entry without senses is dropped here, which covers unknown words as well as those
            // whose senses were all refused.
            if (!entry.senses.empty()) entries.push_back(std::move(entry));
        }
    }
    // Being stable, the sort leaves entries with equal counts in class order, nouns first.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.uses > b.uses; });
    return entries;
}

Words WordNet::basesOf(const std::string& word, const WordClass& wordClass) const {
    // Irregular forms come before the rules and may have several bases. These are not checked
    // against the index, as sensesOf() returns nothing for an unknown one.
    if (wordClass.basesOfIrregular.contains(word)) return wordClass.basesOfIrregular.at(word);
    const bool isNoun = &wordClass == &_tClasses[kNoun];
    // "Boss" is no plural, and "flower" or "forest" no comparison.
    if (word.ends_with("ss")) return {};
    if (&wordClass == &_tClasses[kAdjective] && !sensesOf(word, _tClasses[kNoun]).empty()) return {};
    // The first ending that fits is the right one: "hoped" is of "hope", not "hop".
    for (const auto& [inflected, ending] : wordClass.endings) {
        if (!word.ends_with(inflected)) continue;
        const std::string base = word.substr(0, word.size() - inflected.size()) + ending;
        // Nouns of two letters would only make "his" the plural of "hi".
        if (wordClass.synsetsOfWord.contains(base) && (!isNoun || base.size() > 2)) return {base};
    }
    return {};
}

Words WordNet::sensesOf(const std::string& base, const WordClass& wordClass) const {
    const auto ids = wordClass.synsetsOfWord.find(base);
    if (ids == wordClass.synsetsOfWord.end()) return {};
    Words senses;
    for (const std::string& id : ids->second) {
        // Each id in the index must have its synset in the data file, or at() throws.
        const Synset& synset = wordClass.synsets.at(id);
        // A name or an abbreviation is spelled with capitals there.
        if (!contains(synset.words, base) || isOffensive(synset)) continue;
        // Refused senses do not use up a place, so a later one can still be among the four.
        if (senses.size() < kMaxSenses && !synset.definition.empty()) senses.push_back(synset.definition);
    }
    return senses;
}

bool WordNet::isOffensive(const Synset& synset) const {
    for (const std::string& usage : synset.usages) {
        // The link's part of speech was not kept, so the id is looked up among the nouns, and one
        // that is not there is ignored.
        const auto found = _tClasses[kNoun].synsets.find(usage);
        if (found == _tClasses[kNoun].synsets.end()) continue;
        for (const std::string& name : found->second.words) {
            if (contains(kOffensiveUsages, name)) return true;
        }
    }
    return mentionsAny(synset.definition, kOffensiveMarks);
}

}  // namespace dictionary_maker
