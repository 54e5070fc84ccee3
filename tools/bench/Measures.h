#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

namespace bench {

/// How long the work takes.
double millisecondsOf(const std::function<void()>& work);
double median(std::vector<double> samples);

double residentMegabytes();
double peakResidentMegabytes();

/// Runs `fill` in a child process, and copies back the `size` bytes that it has left at `result`.
void runInChild(const std::function<void()>& fill, void* result, std::size_t size);

/// Measures in a process of its own, which starts cold and whose memory is its own.
template <class Result>
Result inFreshProcess(Result (*measure)()) {
    static_assert(std::is_trivially_copyable_v<Result>);
    Result result{};
    runInChild([&] { result = measure(); }, &result, sizeof(result));
    return result;
}

}  // namespace bench
