#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

/// Another program, started without a shell and never waited for. It runs on when this object goes.
class ChildProcess {
public:
    enum class Output { kDiscarded, kKept };

    /// Null when the program is not installed.
    static std::unique_ptr<ChildProcess> start(std::vector<std::string> command, Output output);

    ChildProcess(pid_t id, int outputPipe) : _nID(id), _nOutputPipe(outputPipe) {}
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Nothing while the program runs, then whether it succeeded.
    std::optional<bool> poll();
    /// What it had printed by the last `poll`.
    const std::string& output() const { return _strOutput; }
    void terminate();

private:
    pid_t _nID;
    int _nOutputPipe;
    std::string _strOutput;
    std::optional<bool> _succeeded;
};

}  // namespace host
