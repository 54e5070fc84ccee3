#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Definitions.h"
#include "core/ResManager.h"
#include "data/LevelRows.h"
#include "engine/Handle.h"
#include "level/Board.h"
#include "level/Controls.h"
#include "online/LevelInPlay.h"
#include "platform/Singleton.h"

namespace glyphora {

/// Holds the level being played, and knows its reward, its theme and what follows it. Nothing of it is
/// stored. It is cleared when a session switch starts, while the old layers are still on the scene.
class GamingManager : public platform::Singleton<GamingManager>, private LevelInPlay {
public:
    const SectionInfo* _pSectionInfo = nullptr;  ///< Null outside a level.
    kType::kMode _kMode = kType::kMode::kNone;
    kType::kMoment _kMoment = kType::kMoment::kNone;
    engine::Handle<Board> _pDesktopLayer;
    engine::Handle<Controls> _pDesktopUILayer;
    std::int64_t _fStartTime = 0;  ///< By the device's clock.

    /// Takes up a level of the library in force, which must exist.
    void initData(const ChapterSectionIDs& level);
    /// Loads the theme's sheets, which are held until the level is left or the theme is changed.
    void loadThemeSheets();
    void clearCache();

    bool isChallenge() const { return _kMode == kType::kMode::kChallenge; }
    bool isOutOfLives() const;
    /// Null until the board is built.
    AnswerGrid* getAnswerNode() const { return _pDesktopLayer ? &_pDesktopLayer->getAnswerNode() : nullptr; }

    /// The player's theme, or the level's own when the player has chosen none.
    int effectiveThemeID() const;
    /// Stores the choice and re-skins the level in play. 0 follows each level's own theme.
    void setCurThemeID(int themeID);

    /// Credits the reward of the cleared level. Returns false when it has none, as in a replay.
    bool getWinReward();
    /// Nothing in hidden mode and after the library's last level.
    std::optional<ChapterSectionIDs> getCurNextChapterSectionIDs() const;
    /// A level of the next difficulty, drawn anew by every call. Nothing after the last difficulty.
    std::optional<ChapterSectionIDs> getCurChallengeNextChapterSectionIDs() const;
    /// Leaves the finished level for whatever follows it. For use behind the closed curtain.
    void toCurNextSection();

private:
    const SectionInfo* rowInPlay() const override { return _pSectionInfo; }
    std::optional<int> winReward() const;
    void toNextChallenge();

    SheetSet _themeSheets;
};

inline GamingManager& gamingManager() {
    return GamingManager::getInstance();
}

/// The name of a picture of the theme in force: "Theme3Res1/star.png" for "star.png".
std::string themedFrame(const std::string& file);

}  // namespace glyphora
