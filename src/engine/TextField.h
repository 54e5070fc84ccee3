#pragma once

#include "engine/Text.h"

namespace engine {

/// A line of text that the player edits at its end. A tap gives it the focus; Enter, or a touch elsewhere,
/// takes it away. It needs a size of its own, so that it can be tapped while empty.
class TextField : public Text {
public:
    TextField() { setTouchEnabled(true); }

    bool hasFocus() const { return _bFocused; }
    /// Whether a visible field at or below `node` has the focus.
    static bool hasFocusBelow(const Node& node);

    void configure(Attributes& attributes) override;

protected:
    bool onTouchBegin(Vec2 point) override;
    void notify(TouchEvent event) override;
    void onTextTyped(std::string_view text) override;
    void onKeyReleased(platform::Key key) override;
    void step(float dt) override { _fCaretTime += dt; }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    /// Gives the focus to this field and takes it from every other at or below `node`.
    void takeFocusFrom(Node& node);
    void setFocused(bool focused);
    void edit(std::string text);

    std::size_t _nMaxLength = 64;
    float _fCaretTime = 0;
    bool _bFocused = false;
};

}  // namespace engine
