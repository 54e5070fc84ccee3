/*
 * Draws a frame of a texture over a node's area, as a single quad where the sizes agree and as
 * nine where they differ. A texture or a picture file is wrapped into a frame that covers it
 * whole, so each source goes through `setSpriteFrame`. The node follows the frame's size until
 * `setContentSize` is called on the sprite.
 */
#include "engine/Sprite.h"

#include <algorithm>
#include <array>

#include "engine/Attributes.h"
#include "engine/Files.h"
#include "engine/Renderer.h"
#include "platform/Services.h"

namespace engine {
namespace {

/// Where a length is cut into border, middle and border, the borders drawn at `scale`.
std::array<float, 4> cuts(float start, float length, float first, float last, float scale = 1) {
    // From 0 over 100, with borders of 10 and 20 at scale 0.5, the cuts are 0, 5, 90 and 100.
    return {start, start + first * scale, start + length - last * scale, start + length};
}

/// How far two borders must shrink to fit into a length.
float fitting(float length, float borders) {
    // Borders of 40 in a length of 30 give 0.75.
    return borders > length ? length / borders : 1;
}

}  // namespace

void Sprite::setSpriteFrame(SpriteFrame frame) {
    _frame = std::move(frame);
    // Calls the base class, because the sprite's own `setContentSize` would mark the size as
    // fixed.
    if (!_bSized) Node::setContentSize(_frame.rect.size());
}

void Sprite::setTexture(std::shared_ptr<platform::Texture> texture, std::string name) {
    // Read first, as the texture is moved away in the next statement.
    const Size size = texture->size();
    setSpriteFrame(SpriteFrame{std::move(name), std::move(texture), {0, 0, size.width, size.height}});
}

bool Sprite::setTextureFile(const std::string& file) {
    const auto texture = Files::getInstance().load(file, [](const std::string& path, const std::string&) {
        auto loaded = platform::services().canvas.loadTexture(path);
        if (!loaded) throw ResourceError(path + ": not a picture");
        return loaded;
    });
    if (texture) setTexture(*texture, file);
    return texture.has_value();
}

void Sprite::setContentSize(Size size) {
    _bSized = true;
    Node::setContentSize(size);
}

void Sprite::configure(Attributes& attributes) {
    Node::configure(attributes);
    if (auto frame = attributes.text("frame")) setSpriteFrame(*frame);
    if (auto n = attributes.numbers("slice", 4)) setCapInsets({(*n)[0], (*n)[1], (*n)[2], (*n)[3]});
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    drawFrame(renderer, state, _frame, getContentRect());
}

void Sprite::drawFrame(Renderer& renderer, const DrawState& state, const SpriteFrame& frame,
                       const Rect& area) const {
    if (!frame.texture) return;
    const Rect& source = frame.rect;
    if (area.size() == source.size()) return renderer.drawQuad(state, frame.texture.get(), area, source);

    // Insets set on the sprite replace the frame's borders, even when they are all 0.
    const Insets border = _insets.value_or(frame.slice);
    // Corners that must shrink do so evenly, and stay round.
    const float scale = std::min(fitting(area.width, border.left + border.right),
                                 fitting(area.height, border.top + border.bottom));
    const auto x = cuts(area.x, area.width, border.left, border.right, scale);
    // The node's y counts upwards and the picture's downwards, so the bottom border comes first
    // here and the top border first in `v`. Row 0 is the lowest and takes its pixels from `v[2]`
    // to `v[3]`.
    const auto y = cuts(area.y, area.height, border.bottom, border.top, scale);
    // The pixels are cut at the full borders; only the drawn corners shrink.
    const auto u = cuts(source.x, source.width, border.left, border.right);
    const auto v = cuts(source.y, source.height, border.top, border.bottom);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            renderer.drawQuad(state, frame.texture.get(),
                              {x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]},
                              {u[column], v[2 - row], u[column + 1] - u[column], v[3 - row] - v[2 - row]});
        }
    }
}

}  // namespace engine
