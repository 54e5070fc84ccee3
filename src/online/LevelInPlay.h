#pragma once

#include "platform/Singleton.h"

namespace glyphora {

struct SectionInfo;

/// What the event log and the advertising rules know of the level being played. Whoever holds that level
/// derives from this, and is asked for as long as it lives.
class LevelInPlay {
public:
    /// The row of the level being played; null outside a level.
    static const SectionInfo* currentRow();
    /// Its `ID`; 0 outside a level.
    static int currentSectionID();

protected:
    LevelInPlay() = default;
    ~LevelInPlay() = default;

private:
    // A field and not a base, so that the holder can have a `getInstance` of its own.
    struct Registration : platform::Singleton<Registration> {
        explicit Registration(const LevelInPlay& holder) : holder(holder) {}
        const LevelInPlay& holder;
    };

    virtual const SectionInfo* rowInPlay() const = 0;

    Registration _tRegistration{*this};
};

}  // namespace glyphora
