#pragma once

#include "engine/TextLayout.h"
#include "engine/Widget.h"

namespace engine {

/// UTF-8 text, with an outline and a shadow if asked. Its content size is that of the text, or of its box.
class Text : public Widget {
public:
    /// `font` is a file name, or "text", "title" or "button" for a default font.
    explicit Text(std::string text = {}, std::string font = "text", float fontSize = 30);

    const std::string& getString() const { return _strText; }
    void setString(std::string text);
    void setFontName(std::string font);
    void setFontSize(float size);
    void setLineSpacing(float space);
    /// Lines wrap at the width. With a height above 0 the font also shrinks until the text fits.
    void setContentSize(Size box) override;
    /// The font shrinks until no line is longer; nothing wraps for it.
    void setMaxLineWidth(float width);
    /// Within the box: 0 is left or bottom, 1 right or top.
    void setAlignment(Vec2 align);

    Color getTextColor() const { return _textColor; }
    void setTextColor(Color color) { _textColor = color; }
    /// A width of 0 takes the outline away, and a colour without alpha the shadow.
    void enableOutline(Color color, float width);
    void enableShadow(Color color, Vec2 offset);
    /// Returns the colour that the outline had.
    Color exchangeOutlineColor(Color color);

    void configure(Attributes& attributes) override;
    /// Takes only the attributes of the text itself, as a button's title does.
    void configureText(Attributes& attributes);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    /// Where a caret would stand: a line without width after the last character.
    Rect getEndOfText() const;

private:
    void layOut();
    void drawGlyphs(Renderer& renderer, const DrawState& state, float outline, Vec2 offset) const;

    std::string _strText;
    std::string _strFont;
    TextFormat _format;
    TextLayout _layout;
    Color _textColor;
    Color _outlineColor;
    Color _shadowColor{.a = 0};
    Vec2 _shadowOffset;
    float _fOutline = 0;
};

}  // namespace engine
