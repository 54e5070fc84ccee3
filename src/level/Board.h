#pragma once

#include <string>

#include "level/AnswerGrid.h"

namespace glyphora {

/// In the download folder: the player's own background, as Base64 text.
inline constexpr const char* strOwnBackgroundFile = "upload_bg_image.txt";

/// The panel that looks words up.
class DictionaryPanel {
public:
    virtual bool isShowing() const = 0;
    virtual void lookUpWord(const std::string& word) = 0;
    virtual void closeSelf() = 0;

protected:
    ~DictionaryPanel() = default;
};

/// What the rest of the game asks of the board: the wheel, the grid and the background.
class Board {
public:
    virtual AnswerGrid& getAnswerNode() = 0;
    /// Null in every library but the English one.
    virtual DictionaryPanel* getDicNode() = 0;

    /// Shuffles the wheel. Returns false, and moves nothing, while a tile is busy.
    virtual bool randomLetterNodes() = 0;
    /// The hand that spells a word for an idle player.
    virtual void showGuide() = 0;
    virtual void interruptGuide() = 0;
    virtual void refreshTheme() = 0;

    bool isDictionaryShowing() { return getDicNode() && getDicNode()->isShowing(); }

protected:
    ~Board() = default;
};

}  // namespace glyphora
