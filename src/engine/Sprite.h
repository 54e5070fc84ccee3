#pragma once

#include "engine/Node.h"
#include "engine/SpriteFrames.h"

namespace engine {

/// Shows one frame. It has the frame's size until it is given one of its own; the picture then stretches,
/// as nine slices where the frame or `setCapInsets` gives borders.
class Sprite : public Node {
public:
    Sprite() = default;
    explicit Sprite(const std::string& frame) { setSpriteFrame(frame); }

    /// A frame of a loaded sheet.
    void setSpriteFrame(const std::string& name) { setSpriteFrame(SpriteFrames::getInstance().get(name)); }
    void setSpriteFrame(SpriteFrame frame);
    /// A whole texture.
    void setTexture(std::shared_ptr<platform::Texture> texture, std::string name = {});
    /// A whole picture file. Returns false, and changes nothing, when there is no readable one.
    bool setTextureFile(const std::string& file);
    const SpriteFrame& getSpriteFrame() const { return _frame; }

    void setContentSize(Size size) override;
    void setCapInsets(Insets insets) { _insets = insets; }
    void configure(Attributes& attributes) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    /// Draws a frame stretched over `area` of the node's space.
    void drawFrame(Renderer& renderer, const DrawState& state, const SpriteFrame& frame,
                   const Rect& area) const;

private:
    SpriteFrame _frame;
    std::optional<Insets> _insets;
    bool _bSized = false;
};

}  // namespace engine
