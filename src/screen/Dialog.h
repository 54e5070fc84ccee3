#pragma once

#include <functional>

#include "screen/Screen.h"

namespace engine {
class Widget;
}

namespace glyphora {

/// A modal window in the middle of the screen, over a dimmed background. It grows in when it is made. Every
/// touch that its controls do not take stops at it, and once it is closing its controls take none.
class Dialog : public Screen {
public:
    /// Closes with the dialog's animation. A second call changes nothing.
    virtual void closeSelf();
    /// Removes the dialog at once.
    virtual void closeOver() { removeFromParent(); }
    bool isClosing() const { return _bClosing; }
    /// Whether the dialog is up. A cached one is down as soon as it starts to hide.
    virtual bool isShowing() const { return isVisible(); }

protected:
    using Screen::Screen;

    void initTouchEvent() override { blockTouches(); }
    /// Starts the opening animation.
    void initCsbInterface() override;

    /// The scale that the dialog grows to.
    virtual float getOpenScale() const;
    virtual void showStartAni();
    virtual void showEndAni();
    /// The opening animation has ended.
    virtual void showOver() {}
    /// A cached dialog is being shown again.
    virtual void refreshCachedView() {}

    /// Fades the dimming in, from nothing.
    void dimBackground();
    /// Fades the dimming out, and then runs `faded`.
    void undimBackground(std::function<void()> faded = {});
    /// What a dialog's own close control does: `closeSelf`, with the closing sound.
    void closeWithSound();
    void closeOnClick(engine::Widget& control);

    /// Black, behind the content and over the whole screen.
    Handle<engine::Node> _pColorLayer;

private:
    friend class UIManager;

    /// A cached dialog stays on the scene; it overrides both animations to show and hide itself.
    bool _bIsCache = false;
    bool _bClosing = false;
};

}  // namespace glyphora
