/*
 * Turns the command line into options, boots one pilot with them and then answers commands from
 * standard input, a line at a time, until the input ends. A standard exception that reaches main()
 * ends the program with a message on standard error and a failure code.
 */
#include <cstdlib>
#include <iostream>

#include "core/Text.h"
#include "host/Options.h"
#include "pilot/Commands.h"

namespace {

using pilot::PilotError;

template <class Number>
Number number(const std::string& option, const std::string& text) {
    // The option's name is passed in only for the message.
    if (const auto value = glyphora::parseNumber<Number>(text)) return *value;
    throw PilotError(option + " takes a number");
}

std::pair<std::string, std::string> assignment(const std::string& option, const std::string& text) {
    // Splits at the first equals sign, so the value may hold more of them: A=B=C gives A and B=C.
    // Either side may be empty.
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) throw PilotError(option + " takes NAME=VALUE");
    return {text.substr(0, equals), text.substr(equals + 1)};
}

// When an option is repeated the last value wins, except for --set and --store, which add up.
void applyOption(pilot::PilotOptions& options, const std::string& option, const std::string& value) {
    pilot::DeviceOptions& device = options.device;
    // clang-format off
    if (option == "--profile") device.profile = value;
    else if (option == "--platform") device.model.platform = host::parsePlatform(value);
    else if (option == "--language") device.model.language = host::languageOfLocale(value);
    else if (option == "--frame") device.model.frame = host::parseFrame(value);
    else if (option == "--safe-top") device.model.safeTop = number<float>(option, value);
    else if (option == "--safe-bottom") device.model.safeBottom = number<float>(option, value);
    else if (option == "--seed") device.seed = number<std::uint64_t>(option, value);
    else if (option == "--time") device.time = number<std::int64_t>(option, value);
    else if (option == "--res") device.resources = value;
    else if (option == "--set") options.settings.push_back(assignment(option, value));
    else if (option == "--store") options.stored.push_back(assignment(option, value));
    else throw PilotError("no option is named " + option + "; docs/pilot.md lists them");
    // clang-format on
}

pilot::PilotOptions parseOptions(const std::vector<std::string>& arguments) {
    pilot::PilotOptions options{.device = {.echoDiagnostics = true}};
    // Options come in pairs of name and value, so an odd count means that the last one lacks its
    // value. The test also keeps the index i + 1 below in range.
    if (arguments.size() % 2 != 0) throw PilotError(arguments.back() + " needs a value");
    for (std::size_t i = 0; i < arguments.size(); i += 2)
        applyOption(options, arguments[i], arguments[i + 1]);
    if (options.device.profile.empty()) throw PilotError("--profile DIR is needed");
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        pilot::Pilot game(parseOptions({argv + 1, argv + argc}));
        for (std::string line; std::getline(std::cin, line);) {
            // Flushing after each answer lets a program at the other end of a pipe read it before
            // sending its next command. An empty line gets no answer.
            if (!line.empty()) std::cout << pilot::answerCommand(game, line) << std::endl;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "pilot: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
