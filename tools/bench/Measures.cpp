/*
 * Takes times from a steady clock and memory from the kernel's status file, and runs a measurement
 * in a forked child whose result comes back through a pipe.
 */
#include "bench/Measures.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {
namespace {

double statusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel counts in kilobytes: for "VmRSS:  20480 kB", stod() skips the blanks, stops
        // at the unit and yields 20480, which makes 20.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("the system does not report " + field);
}

}  // namespace

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    // An even count takes the upper of the middle two, 3 for 1, 2, 3, 4. There must be at least
    // one sample.
    return samples[samples.size() / 2];
}

double residentMegabytes() {
    return statusMegabytes("VmRSS:");
}

double peakResidentMegabytes() {
    return statusMegabytes("VmHWM:");
}

void runInChild(const std::function<void()>& fill, void* result, std::size_t size) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot open a pipe");
    const pid_t child = fork();
    if (child == 0) {
        try {
            fill();
            _exit(write(ends[1], result, size) < 0);
        } catch (const std::exception& error) {
            fmt::print(stderr, "bench: {}\n", error.what());
            _exit(EXIT_FAILURE);
        }
    }
    // With this end still open here, read() would wait forever for a child that died without
    // writing. Closed, it returns 0, also after a failed fork(), and the size check throws.
    close(ends[1]);
    const ssize_t received = read(ends[0], result, size);
    close(ends[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    if (received != static_cast<ssize_t>(size)) throw std::runtime_error("a measurement has failed");
}

}  // namespace bench
