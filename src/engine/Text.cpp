/*
 * Lays out a text whenever something changes that affects its shape, and draws it from cached
 * glyph pictures. `layOut` turns the text, font and format into positioned characters and sets the
 * node's size from them. Colours, outline and shadow play no part in the layout and are read anew
 * at each drawing. `draw` relies on the layout matching the current font and format, so a new
 * setter for either must end in `layOut`.
 */
#include "engine/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Attributes.h"
#include "engine/Director.h"
#include "engine/FontCache.h"
#include "engine/Renderer.h"

namespace engine {
namespace {

/// Characters are drawn somewhat larger than shown, which keeps them sharp between pixels.
constexpr float kOversampling = 1.4f;
// Larger text is drawn from glyphs of this size, stretched.
constexpr float kLargestPixelSize = 256;

}  // namespace

Text::Text(std::string text, std::string font, float fontSize)
    : _strText(std::move(text)), _strFont(std::move(font)), _format{.fontSize = fontSize} {
    layOut();
}

void Text::setString(std::string text) {
    if (text == _strText) return;
    _strText = std::move(text);
    layOut();
}

void Text::setFontName(std::string font) {
    _strFont = std::move(font);
    layOut();
}

void Text::setFontSize(float size) {
    _format.fontSize = size;
    layOut();
}

void Text::setLineSpacing(float space) {
    _format.lineSpace = space;
    layOut();
}

// The size given is only the box to fit into. The node's real size comes from `layOut` and may
// differ.
void Text::setContentSize(Size box) {
    _format.box = box;
    layOut();
}

void Text::setMaxLineWidth(float width) {
    _format.maxLineWidth = width;
    layOut();
}

void Text::setAlignment(Vec2 align) {
    _format.align = align;
    layOut();
}

void Text::enableOutline(Color color, float width) {
    _outlineColor = color;
    _fOutline = width;
}

Color Text::exchangeOutlineColor(Color color) {
    return std::exchange(_outlineColor, color);
}

void Text::enableShadow(Color color, Vec2 offset) {
    _shadowColor = color;
    _shadowOffset = offset;
}

void Text::configure(Attributes& attributes) {
    Widget::configure(attributes);
    configureText(attributes);
}

// Sets the fields directly and lays out once at the end, not once for each attribute.
void Text::configureText(Attributes& attributes) {
    if (auto text = attributes.text("text")) _strText = *text;
    // A key wins over "text", being read later; an empty key leaves the text alone.
    if (auto key = attributes.text("key"); key && !key->empty())
        _strText = Director::getInstance().translate(*key);
    if (auto font = attributes.text("font")) _strFont = *font;
    if (auto size = attributes.number("font-size")) _format.fontSize = *size;
    if (auto space = attributes.number("line-space")) _format.lineSpace = *space;
    if (auto width = attributes.number("max-width")) _format.maxLineWidth = *width;
    if (auto align = attributes.point("align")) _format.align = *align;
    if (auto color = attributes.color("color")) _textColor = *color;
    if (auto color = attributes.color("outline")) _outlineColor = *color;
    if (auto width = attributes.number("outline-width")) _fOutline = *width;
    if (auto color = attributes.color("shadow")) _shadowColor = *color;
    if (auto offset = attributes.point("shadow-at")) _shadowOffset = *offset;
    layOut();
}

// An empty text, a font that is not found or a size of 0 gives an empty layout, and the node then
// takes the size of its box.
void Text::layOut() {
    platform::Font* font = _strText.empty() ? nullptr : FontCache::getInstance().font(_strFont);
    _layout = font && _format.fontSize > 0 ? TextLayout(_strText, *font, _format) : TextLayout();
    // Must name the base class: the text's own `setContentSize` would overwrite the box and call
    // `layOut` again without end.
    Widget::setContentSize(_layout.fontSize > 0 ? _layout.size : _format.box);
}

Rect Text::getEndOfText() const {
    constexpr float kDescent = 0.15f;
    // The line starts below the last pen position by 0.15 of the font size, which is 6 points at
    // size 40.
    if (_layout.fontSize > 0)
        return {_layout.end.x, _layout.end.y - kDescent * _layout.fontSize, 0, _layout.fontSize};
    const Size box = _format.box;
    // Without a layout the caret stands where a line would be aligned: a box of 200 by 50, a font
    // size of 30 and an alignment of 0.5, 0.5 give x 100 and y 10.
    return {box.width * _format.align.x, (box.height - _format.fontSize) * _format.align.y, 0,
            _format.fontSize};
}

void Text::draw(Renderer& renderer, const DrawState& state) {
    Widget::draw(renderer, state);
    // Looking up the characters is the costly part of a long list, most of whose rows are out of sight.
    const Size size = getContentSize();
    // Wider than the node by half a font size on each side, for glyphs and outlines that stick
    // out.
    const Rect reach =
        Rect::around(size.middle(), {size.width + _format.fontSize, size.height + _format.fontSize});
    if (_layout.characters.empty() || !state.transform.apply(reach).intersects(renderer.visibleArea()))
        return;
    // The outline shrinks with the font: a width of 4 becomes 2 when size 30 was laid out at 15.
    // The divisor is above 0, since a layout has characters only then.
    const float outline = _fOutline * _layout.fontSize / _format.fontSize;
    // Shadow, outline and text are drawn in this order so that each covers the one before. The
    // shadow gets the outline's width too.
    if (_shadowColor.a > 0) drawGlyphs(renderer, state.tinted(_shadowColor), outline, _shadowOffset);
    if (outline > 0) drawGlyphs(renderer, state.tinted(_outlineColor), outline, {});
    drawGlyphs(renderer, state.tinted(_textColor), 0, {});
}

void Text::drawGlyphs(Renderer& renderer, const DrawState& state, float outline, Vec2 offset) const {
    FontCache& cache = FontCache::getInstance();
    // Relies on `layOut` having found this font, without which there are no characters to draw.
    platform::Font& font = *cache.font(_strFont);
    // A size of 30 at 2 pixels a point gives 84 pixels. The lower limit of 1 keeps the next
    // division from dividing by 0.
    const float pixelSize = std::clamp(
        std::round(_layout.fontSize * renderer.pixelsPerPoint() * kOversampling), 1.f, kLargestPixelSize);
    const float pointsPerPixel = _layout.fontSize / pixelSize;
    // Rounds up, but forgives a fraction of up to 0.3: 5.2 pixels become 5, and 5.4 become 6. A
    // width of 0 stays 0.
    const auto outlinePixels =
        static_cast<int>(std::min(std::ceil(outline / pointsPerPixel - 0.3f), pixelSize));
    for (const TextLayout::Character& character : _layout.characters) {
        const FontCache::Glyph& glyph =
            cache.glyph(font, character.code, static_cast<int>(pixelSize), outlinePixels);
        // The room for such a character is already in the pen positions of the others.
        if (!glyph.texture) continue;
        const Vec2 corner = character.pen + offset + glyph.offset * pointsPerPixel;
        const Size size = glyph.source.size() * pointsPerPixel;
        renderer.drawQuad(state, glyph.texture, {corner.x, corner.y, size.width, size.height}, glyph.source);
    }
}

}  // namespace engine
