/*
 * Parses a list of timed values and interpolates between neighbours. `parse` keeps the keys in
 * order of time and never returns an empty track, and `at` and `endTime` rely on both.
 */
#include "engine/Track.h"

#include <algorithm>

#include "engine/Attributes.h"

namespace engine {

std::optional<Track> Track::parse(std::string_view text) {
    Track track;
    while (!text.empty()) {
        std::string_view key = text.substr(0, text.find(';'));
        // The last entry may have no semicolon, in which case there is nothing more to skip.
        text.remove_prefix(std::min(key.size() + 1, text.size()));
        key = key.substr(0, key.find_last_not_of(" \n") + 1);

        const std::size_t lastWord = key.find_last_of(' ') + 1;
        const std::optional<Ease> curve = easeByName(key.substr(lastWord));
        const auto numbers = parseNumbers(curve ? key.substr(0, lastWord) : key);
        if (!numbers || numbers->size() != 2) return std::nullopt;
        // Equal times are allowed and make the value jump.
        if (!track._tKeys.empty() && numbers->front() < track.endTime()) return std::nullopt;
        track._tKeys.push_back({numbers->front(), numbers->back(), curve.value_or(Ease::kLinear)});
    }
    return track._tKeys.empty() ? std::nullopt : std::optional(std::move(track));
}

float Track::at(float time) const {
    // Looks for a strictly later key, so among equal times the last one counts and the division
    // below never meets a span of 0.
    const auto next =
        std::find_if(_tKeys.begin(), _tKeys.end(), [time](const Key& key) { return key.time > time; });
    if (next == _tKeys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == _tKeys.end()) return last.value;
    return last.value +
           (next->value - last.value) * ease(next->curve, (time - last.time) / (next->time - last.time));
}

}  // namespace engine
