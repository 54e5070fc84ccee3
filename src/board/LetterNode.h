#pragma once

#include "board/LetterStateMachine.h"
#include "engine/Sprite.h"
#include "screen/Node.h"

namespace glyphora {

/// On the screen. The tiles stand around it, and fly through it when they are shuffled.
Vec2 wheelCentre();

/// One tile of the wheel: a letter on a slightly tilted picture. The wheel switches its states.
class LetterNode : public Node {
public:
    enum class Pulse { kSmall, kBig };

    /// `index` counts from 1 and chooses the tile's picture.
    LetterNode(int index, std::string letter, Vec2 place);

    const std::string& getLetter() const { return _strValue; }
    /// Where the tile rests.
    Vec2 getPlace() const { return _posDes; }
    void setPlace(Vec2 place) { _posDes = place; }

    bool isState(LetterState state) const { return _pStateMachine->isState(state); }
    /// A tile that has disappeared stays so.
    void toState(LetterState state, const LetterStateArgs& args = {});
    /// Returns true when a stroke may start here.
    bool doOnTouchBegin(Vec2 point) { return _pStateMachine->getCurState()->onTouchBegin(point); }

    /// Where a stroke can start.
    Rect getTouchRect() const { return hitRect(0.8f, 0.8f); }
    /// Where a moving finger takes the tile. It is small, so that a stroke can pass close by.
    Rect getTouchRectWhenTouchMove() const { return hitRect(0.5f, 0.43f); }

    void scaleAni(Pulse pulse);
    void refreshTheme(int themeID);

private:
    void initView() override;
    void initContrl() override;

    Rect hitRect(float widthShare, float heightShare) const;

    int _nIndex;
    std::string _strValue;
    Vec2 _posDes;
    Handle<engine::Sprite> _pSpriteLetterBg;
    Handle<engine::Sprite> _pSpriteLetter;
    LetterStateMachine* _pStateMachine = nullptr;
};

}  // namespace glyphora
