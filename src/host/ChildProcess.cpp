/*
 * Starts a program and watches it without blocking. Its output comes through a pipe that is
 * emptied only in `poll`, so the owner must keep calling that, or a talkative program stalls on a
 * full pipe.
 */
#include "host/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace host {

std::unique_ptr<ChildProcess> ChildProcess::start(std::vector<std::string> command, Output output) {
    std::vector<char*> arguments;
    // The pointers lead into `command`, which must stay unchanged until the spawn.
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    int ends[2];
    // Keeps both ends out of started programs. The copy made by `adddup2` does not inherit the
    // flag.
    if (pipe2(ends, O_CLOEXEC) != 0) return nullptr;
    const auto [reading, writing] = ends;
    fcntl(reading, F_SETFL, O_NONBLOCK);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // Actions run in order, so this replaces the /dev/null opened just before.
    if (output == Output::kKept) posix_spawn_file_actions_adddup2(&actions, writing, STDOUT_FILENO);
    pid_t id = 0;
    const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(writing);

    if (error == 0) return std::make_unique<ChildProcess>(id, reading);
    close(reading);
    return nullptr;
}

ChildProcess::~ChildProcess() {
    close(_nOutputPipe);
}

std::optional<bool> ChildProcess::poll() {
    int status = 0;
    // An ended child can be collected only once, so its result is kept.
    if (!_succeeded && waitpid(_nID, &status, WNOHANG) != 0) {
        _succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    char bytes[4096];
    // Reading after the check for the end catches the last words of a program that has just ended.
    for (ssize_t count = 0; (count = read(_nOutputPipe, bytes, sizeof(bytes))) > 0;) {
        _strOutput.append(bytes, count);
    }
    return _succeeded;
}

void ChildProcess::terminate() {
    // Polls first, since the id of a collected child may already belong to another process.
    if (!poll()) kill(_nID, SIGTERM);
}

}  // namespace host
