#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace glyphora {

/// The share of the screen's height at which the grid's middle stands.
inline constexpr float kGridHeightShare = 0.732f;

/// The verdict on a spelled word.
enum class StrokeResult {
    kIdle,          ///< A single letter.
    kCorrect,       ///< An answer, newly found.
    kExtraCorrect,  ///< An extra word, newly collected.
    kExist,         ///< An answer found before.
    kExtraExist,    ///< An extra word collected before.
    kError,
};

/// What the rest of the game asks of the grid in play, in either mode.
class AnswerGrid {
public:
    struct HiddenCells {
        std::vector<platform::Vec2> positions;  ///< From the grid's middle, before its scale.
        float scale = 1;
    };
    struct SolvedWord {
        std::string word;
        platform::Vec2 position;  ///< Of its middle cell, on the screen.
    };

    virtual StrokeResult checkAnswer(const std::string& word) = 0;
    /// No cell is hidden any more.
    virtual bool isAllWordsShown() const = 0;
    /// The first answer not yet found.
    virtual std::optional<std::string> getAnswerFromLeft() const = 0;

    /// Reveals one hidden cell and returns its letter.
    virtual std::optional<std::string> hintNextLetter() = 0;
    virtual HiddenCells getNodePosition() const = 0;
    /// Reveals cells as a gift and returns their places on the screen: `count` of them (at most three), or
    /// none at all. With fewer hidden cells than that, a place repeats.
    virtual std::vector<platform::Vec2> getHintLetterPosition(int count) = 0;
    /// Solves one answer as a gift.
    virtual std::optional<SolvedWord> getHideWordPosition() = 0;
    /// Starts both triggers of the stuck-help gift afresh.
    virtual void resetLuckyBoxCount() = 0;

    /// Highlights a word that is being looked up.
    virtual void drawSelectedMask(const std::string& word) = 0;
    virtual void hideSelectedMask() = 0;

protected:
    ~AnswerGrid() = default;
};

}  // namespace glyphora
