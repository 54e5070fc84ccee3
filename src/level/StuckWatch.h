#pragma once

#include <cstdint>
#include <optional>

namespace glyphora {

/// Notices a player who is stuck: too many wrong words, or too long without a right one. Each of its
/// questions starts the watch afresh when it answers yes. Time is the device's, in whole seconds.
class StuckWatch {
public:
    StuckWatch();

    /// Counts a wrong word, and tells whether that was one too many.
    bool isErrorOut();
    /// The first call starts the clock.
    bool isTimeOut();
    void reset();

private:
    const int _deathHelpTriggerTimes;  ///< The seconds that a player may go without a right word.
    std::optional<std::int64_t> _lastCorrectTime;
    int _nComboErrorNum = 0;
};

}  // namespace glyphora
