#pragma once

#include "platform/Clock.h"

namespace pilot {

/// A wall clock that moves only when told.
class ManualClock : public platform::Clock {
public:
    explicit ManualClock(std::int64_t time) : _nSetTo(time) {}

    std::int64_t now() const override { return _nSetTo + static_cast<std::int64_t>(_fElapsed); }

    void set(std::int64_t time) {
        _nSetTo = time;
        _fElapsed = 0;
    }
    void advance(double seconds) { _fElapsed += seconds; }

private:
    std::int64_t _nSetTo;
    double _fElapsed = 0;
};

}  // namespace pilot
