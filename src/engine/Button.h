#pragma once

#include "engine/Text.h"

namespace engine {

/// A widget with a title that gives way under the finger, together with its children. Disabled, it shows
/// its disabled frame, or is dimmed when it has none.
class Button : public Widget {
public:
    Button();

    /// Shrinks to fit the button.
    void setTitleText(std::string title) { _pTitle->setString(std::move(title)); }
    const std::string& getTitleText() const { return _pTitle->getString(); }
    Text& getTitleLabel() { return *_pTitle; }
    /// Shown in place of the button's frame while the finger is on it.
    void setPressedFrame(const std::string& name) { _pressedFrame = SpriteFrames::getInstance().get(name); }
    void loadTextures(const std::string& normal, const std::string& pressed);
    /// What a press adds to the scale.
    void setZoomScale(float zoom) { _fZoomScale = zoom; }

    void setEnabled(bool enabled) override;
    void setContentSize(Size size) override;
    void configure(Attributes& attributes) override;

protected:
    void showPressed(bool pressed) override;
    void step(float dt) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void placeTitle();

    Handle<Text> _pTitle;
    std::string _strDisabledFrame;
    SpriteFrame _enabledFrame;
    SpriteFrame _pressedFrame;
    std::optional<Color> _otherOutline;  ///< The title's while disabled, or while enabled: the one not shown.
    Vec2 _titleOffset;
    float _fTitlePadding = 0;
    float _fZoomScale = -0.1f;
    float _fPress = 0;  ///< From 0, at rest, to 1.
    bool _bPressed = false;
};

}  // namespace engine
