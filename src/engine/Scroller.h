#pragma once

#include "engine/Widget.h"

namespace engine {

/// A window onto a larger inner container, which follows the finger along one axis, resists beyond its ends
/// and springs back. A control inside must `yieldToDrags`, or a drag that starts on it moves nothing.
class Scroller : public Widget {
public:
    /// The inner container, to which the content is added. Its space starts at its lower left.
    Node& contentHolder() override { return *_pInner; }
    Size getInnerContainerSize() const { return _pInner->getContentSize(); }
    /// Never less than the window. What is shown keeps its distance from the start.
    void setInnerContainerSize(Size size);
    void setContentSize(Size size) override;

    /// How far the content has moved from its start, which is its top or its left.
    float getOffset() const { return _fOffset; }

protected:
    enum class Axis { kVertical, kHorizontal };

    explicit Scroller(Axis axis);

    float maxOffset() const;
    /// Goes to an offset within the ends, slowing down; at once for 0 seconds.
    void glideTo(float offset, float seconds);
    /// Where the glide under way will end, or else the offset.
    float destination() const { return _glide ? _glide->to : _fOffset; }
    /// The finger let go while the offset changed by `velocity` a second. The content coasts on.
    virtual void release(float velocity) { _fVelocity = velocity; }

    bool onTouchBegin(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    void onTouchCancelled() override;
    void step(float dt) override;

private:
    struct Glide {
        float from, to, seconds;
        float elapsed = 0;
    };
    struct Drag {
        float finger;
        float lastOffset;  ///< At the last frame.
        bool moving = false;
    };

    float alongAxis(Vec2 point) const;
    float overshoot() const;
    void setOffset(float offset);
    void endDrag();
    void coast(float dt);

    Axis _kAxis;
    Handle<Node> _pInner;
    Size _wantedSize;
    std::optional<Glide> _glide;
    std::optional<Drag> _drag;
    float _fOffset = 0;
    float _fVelocity = 0;
};

}  // namespace engine
