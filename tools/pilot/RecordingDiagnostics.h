#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/Diagnostics.h"

namespace pilot {

/// Keeps every diagnostic line and everything that was found missing.
class RecordingDiagnostics : public platform::Diagnostics {
public:
    /// With `echo` the lines also go to standard error.
    explicit RecordingDiagnostics(bool echo = false) : _bEcho(echo) {}

    void print(std::string_view line) override;
    void missing(std::string_view kind, std::string_view name) override;

    const std::vector<std::string>& lines() const { return _tLines; }
    /// Whether any line contains `text`.
    bool mentions(std::string_view text) const;
    /// Each as "kind name".
    const std::set<std::string>& missing() const { return _tMissing; }

private:
    bool _bEcho;
    std::vector<std::string> _tLines;
    std::set<std::string> _tMissing;
};

}  // namespace pilot
