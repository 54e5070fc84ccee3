#include <fmt/core.h>

#include <charconv>
#include <cstdio>
#include <exception>

#include "level_maker/TableWriter.h"

namespace level_maker {
namespace {

struct Options {
    std::string contentFolder;
    std::string tableFolder;
    std::uint64_t seed = 1;
};

struct Library {
    const char* flag;
    int chapters;
    int normalVersionID;
    int challengeVersionID;
};

constexpr Library kEnglish{"EN", 204, 20180705, 20180709};
constexpr Library kFrench{"FR", 136, 20180613, 20180615};
constexpr Library kGerman{"GE", 39, 20180302};

std::optional<Options> readOptions(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2 && arguments.size() != 3) return std::nullopt;
    Options options{arguments[0], arguments[1]};
    if (arguments.size() == 3) {
        const char* end = arguments[2].data() + arguments[2].size();
        const auto [readUpTo, error] = std::from_chars(arguments[2].data(), end, options.seed);
        if (error != std::errc() || readUpTo != end) return std::nullopt;
    }
    return options;
}

struct Modes {
    Levels normal;
    Levels challenge;
};

Modes makeModes(const Library& library, const Lexicon& lexicon, const Options& options) {
    fmt::print(stderr, "{}: {} everyday words\n", library.flag, lexicon.answers().size());
    LevelMaker maker(lexicon, readHandMade(options.contentFolder + "/hand-made.json", library.flag, lexicon),
                     options.seed);
    return {maker.makeNormal(library.chapters, library.normalVersionID),
            maker.makeChallenge(library.challengeVersionID)};
}

void makeTables(const Options& options) {
    // Nothing is written until all is made, so that a failure leaves the old tables whole.
    const Modes english = makeModes(kEnglish, Lexicon::english(options.contentFolder), options);
    const Modes french = makeModes(kFrench, Lexicon::french(options.contentFolder), options);

    const TableWriter writer(options.tableFolder);
    writer.writeNormal(kEnglish.flag, english.normal);
    writer.writeChallenge(kEnglish.flag, english.challenge);
    writer.writeNormal(kFrench.flag, french.normal);
    writer.writeChallenge(kFrench.flag, french.challenge);
    writer.writeNormal(kGerman.flag, germanStandIn(french.normal, kGerman.chapters, kGerman.normalVersionID));
    writer.writeReserved();
}

}  // namespace
}  // namespace level_maker

int main(int argc, char** argv) {
    const auto options = level_maker::readOptions({argv + 1, argv + argc});
    if (!options) {
        fmt::print(stderr, "usage: level_maker CONTENT_FOLDER TABLE_FOLDER [SEED]\n");
        return 2;
    }
    try {
        level_maker::makeTables(*options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "\nlevel_maker: {}\n", error.what());
        return 1;
    }
}
