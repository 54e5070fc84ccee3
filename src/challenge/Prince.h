#pragma once

#include <optional>
#include <utility>

#include "challenge/BubbleDialog.h"
#include "engine/Skeleton.h"
#include "screen/Screens.h"

namespace glyphora {

/// The figure on the challenge grid, who hangs from one balloon for each life. He drops in, rises and sinks
/// with the words, speaks, and lets himself be dragged about a panel that is centred on his parent's origin.
class Prince : public engine::Skeleton {
public:
    Prince(Size panel, int lives);

    /// `landed` runs when he has arrived at his starting place.
    void dropIn(Callback landed);
    void princeSay(const std::string& text);
    /// Both call `done` when the move has ended.
    void rise(Callback done);
    void princeLoseLife(Callback done);

    /// Points are on the screen. A drag starts only on the figure.
    void beginDrag(Vec2 point);
    void drag(Vec2 point);
    /// Returns whether a drag was under way.
    bool endDrag() { return std::exchange(_drag, std::nullopt).has_value(); }

private:
    struct Drag {
        Vec2 origin;  ///< Where he would be without the drag; moves meanwhile shift it.
        Vec2 touchBegin;
        float lastFacingX;
        Vec2 offset;  ///< Of the finger, since the touch began.
    };

    enum class Lean { kNone, kLeft, kRight };

    Vec2 fixedPrincePosition(Vec2 position) const;
    void movePrinceNode(bool down, Callback done);
    /// Moves him up or down by `distance` over `seconds`, a frame's share at a time, so that a drag or
    /// another move meanwhile is neither undone nor undoes this one.
    engine::Action glide(float seconds, float distance, Ease curve = Ease::kLinear);
    void shift(float distance);
    void updateSkeletonLeftRightMoveAnimation(Lean lean);
    void mixPrinceAnimation(int balloons, const char* motion);
    void onFrameEvent(const std::string& name);
    void updateSkeletonStandWithLife();

    Size _panel;
    int _nLives;
    bool _bLanded = false;
    Handle<BubbleDialog> _pBubbleDialogView;
    std::optional<Drag> _drag;
    Lean _princeLeftRightMoveState = Lean::kNone;
    std::string _plastAnimationName;  ///< The move mixed in last; empty while he stands.
};

}  // namespace glyphora
