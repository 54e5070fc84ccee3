#pragma once

#include <optional>

#include "core/AudioManager.h"
#include "player/AccountState.h"
#include "player/ChallengeState.h"
#include "player/DayState.h"
#include "player/ExtraWordsState.h"
#include "player/FeatureState.h"
#include "player/PlayCounters.h"
#include "player/Preferences.h"
#include "player/Progress.h"
#include "player/ThemeState.h"
#include "player/TuningState.h"

namespace glyphora {

/// The player's state, in memory and mirrored into the store at every change. Each base is one side of it.
/// Read the fields directly, and change the stored ones only through their savers. A flag or a language
/// whose name starts with `_str` is stored as a text, such as "yes", "open" or "FR".
class SaveManager final : public platform::Singleton<SaveManager>,
                          public AudioSwitches,
                          public Preferences,
                          public AccountState,
                          public Progress,
                          public FeatureState,
                          public ThemeState,
                          public ExtraWordsState,
                          public ChallengeState,
                          public PlayCounters,
                          public DayState,
                          public TuningState {
public:
    int _lastRandomNum = 1;  ///< The animation with which the curtain last closed. Not stored.

    /// Sets every field back to its starting value. The store stays as it is.
    void clearCache();
    /// Reads the whole state for the language in force, balances included, and applies the day's rules.
    void loadSavings();

    /// Makes a level the current one and, when it lies beyond the furthest or with `force`, the furthest.
    /// Without a level, records that the library's last one was cleared.
    void unlockNextSection(const std::optional<ChapterSectionIDs>& ids, bool force = false);
    /// The same, and takes up the extra words of the level that is then current.
    void saveChapterSectionInfos(const std::optional<ChapterSectionIDs>& ids, bool force = false);
    /// Makes a challenge level the one to play and to resume, and takes up its extra words.
    void saveChallengeChapterSectionIDs(const ChapterSectionIDs& ids);

    bool isMusicOn() const override { return _strMusicSwitch; }
    bool isSoundOn() const override { return _strSoundSwitch; }

private:
    template <class... Sides>
    void reset() {
        ((static_cast<Sides&>(*this) = Sides()), ...);
    }
};

inline SaveManager& saveManager() {
    return SaveManager::getInstance();
}

}  // namespace glyphora
