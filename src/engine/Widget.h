#pragma once

#include <functional>

#include "engine/Sprite.h"

namespace engine {

enum class TouchEvent { kBegan, kMoved, kEnded, kCanceled };

/// A rectangle, with or without a picture, that can be pressed. With touches enabled it claims and swallows
/// those that begin on it; one that also ends on it is a click, any other is cancelled.
class Widget : public Sprite {
public:
    Widget() { setSwallowTouches(true); }
    explicit Widget(const std::string& frame) : Widget() { setSpriteFrame(frame); }

    /// Both replace the earlier handler and enable touches.
    void addTouchEventListener(std::function<void(TouchEvent)> listener);
    void onClick(std::function<void()> handler);

    /// For a control in a scrolling list: the list sees its touches too, and a touch that moves further
    /// than `dragDistance` is no click.
    void yieldToDrags(float dragDistance);

    /// A disabled widget lets touches pass.
    bool isEnabled() const { return _bEnabled; }
    virtual void setEnabled(bool enabled) { _bEnabled = enabled; }

    void configure(Attributes& attributes) override;

protected:
    bool onTouchBegin(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    void onTouchCancelled() override;

    /// The finger came onto the widget, or left it.
    virtual void showPressed(bool) {}
    virtual void notify(TouchEvent event);

private:
    bool isHit(Vec2 point) const;
    bool isStillPressed(Vec2 point);

    std::function<void(TouchEvent)> _funcListener;
    std::optional<float> _fDragDistance;
    Vec2 _posTouchBegin;
    float _fTouchMargin = 0;
    bool _bDragged = false;
    bool _bEnabled = true;
};

}  // namespace engine
