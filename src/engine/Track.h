#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Easing.h"

namespace engine {

/// A number that changes over time, written "time value [easing]; ...". A key's easing is that of the way
/// to it. Before the first key and after the last, the value stays.
class Track {
public:
    /// Nothing when the text is malformed or its times fall.
    static std::optional<Track> parse(std::string_view text);

    float at(float time) const;
    float endTime() const { return _tKeys.back().time; }

private:
    struct Key {
        float time;
        float value;
        Ease curve;
    };

    std::vector<Key> _tKeys;
};

}  // namespace engine
