/*
 * Collects diagnostics in memory; what is missing goes into a set and also through print(), so it
 * appears among the lines too.
 */
#include "pilot/RecordingDiagnostics.h"

#include <fmt/core.h>

#include <algorithm>

namespace pilot {

void RecordingDiagnostics::print(std::string_view line) {
    _tLines.emplace_back(line);
    if (_bEcho) fmt::print(stderr, "{}\n", line);
}

void RecordingDiagnostics::missing(std::string_view kind, std::string_view name) {
    const auto [entry, isNew] = _tMissing.insert(fmt::format("{} {}", kind, name));
    // Something missed on every frame gives one line, not one each time.
    if (isNew) print("missing " + *entry);
}

bool RecordingDiagnostics::mentions(std::string_view text) const {
    return std::any_of(_tLines.begin(), _tLines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace pilot
