#pragma once

#include "engine/Widget.h"
#include "level/Crossword.h"
#include "screen/Node.h"

namespace glyphora {

struct AnswerLetterSlotViewCsb : Csb {
    using Csb::Csb;
    Handle<engine::Sprite> slotBg = child("Sprite_bg");
    Handle<engine::Sprite> letterNode = child("Sprite_letter");
    Handle<engine::Sprite> unlimitedNode = child("Sprite_unlimited");
    Handle<engine::Widget> Image_alpha = child("Image_alpha");
};

/// The picture of one cell of the grid. It lags behind the crossword while a reveal plays.
class AnswerCell : public engine::Node {
public:
    AnswerCell(const Crossword::Cell& cell, int themeID);

    /// The distance from one cell to the next.
    float getPitch() const { return _slot.slotBg->getContentSize().width; }
    engine::Widget& getTapTarget() const { return *_slot.Image_alpha; }

    void refreshTheme(int themeID);
    /// The letter shows faintly, swells, and comes to rest at `restScale`.
    void playHint(float restScale);
    /// The cell bounces and shows its letter in a burst.
    void playReveal(float delay);
    void playNudge(float delay);

private:
    void setRevealed(bool revealed);

    AnswerLetterSlotViewCsb _slot;
    std::string _strLetter;
    int _nThemeID = 0;
    bool _bRevealed;
};

}  // namespace glyphora
