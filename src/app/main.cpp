/*
 * Reads the command line and prints the help, prints the version or plays the game. Standard
 * exceptions from any of these end in main(), as a message on stderr and a failing exit status.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "app/Application.h"
#include "core/BuildSettings.h"
#include "host/Desktop.h"

namespace {

void run(const host::Options& options) {
    switch (options.task) {
        case host::Options::Task::kShowHelp: return fmt::print("{}", host::Options::help());
        case host::Options::Task::kShowVersion:
            return fmt::print("Glyphora {}\n", glyphora::BuildSettings().APPVersion);
        case host::Options::Task::kPlay: break;
    }
    // Declared before the game so that it is destroyed after it, as the game uses its services to
    // the last.
    host::Desktop desktop(options);
    glyphora::Application game(desktop.services(), {host::Desktop::resourceFolder()});
    desktop.run(game);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        run(host::Options::parse({argv + 1, argv + argc}));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "glyphora: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
