#pragma once

#include <cstddef>
#include <map>
#include <set>

#include "platform/Canvas.h"
#include "platform/Diagnostics.h"

struct SDL_Renderer;

namespace host {

class Window;

/// The canvas on SDL's OpenGL renderer. A texture reaches the renderer when it is first drawn, so a game
/// that is played without being drawn decodes no picture and needs no OpenGL.
class SdlCanvas : public platform::Canvas {
public:
    /// Draws into the window's viewport, whose size it follows.
    SdlCanvas(std::unique_ptr<Window> window, platform::Diagnostics& diagnostics);
    /// Draws off screen. The renderer is started by the first `beginFrame`, which may throw `HostError`.
    SdlCanvas(platform::Size frame, platform::Diagnostics& diagnostics);
    ~SdlCanvas() override;

    platform::Size frameSize() const override { return _viewport.size(); }
    std::shared_ptr<platform::Texture> loadTexture(const std::string& path) override;
    std::shared_ptr<platform::Texture> createTexture(int width, int height) override;
    void updateTexture(platform::Texture& texture, platform::Rect area,
                       std::span<const platform::Color> pixels) override;

    void beginFrame() override;
    void drawTriangles(platform::Texture* texture, platform::Blend blend,
                       std::span<const platform::Vertex> vertices, std::span<const int> indices) override;
    void setClip(std::optional<platform::Rect> area) override;
    void beginLayer() override;
    void endLayer() override;
    /// Sends the frame's drawing to the renderer. A window shows it at `present`.
    void endFrame() override;
    std::string getCachedTextureInfo() const override;

    /// While streaming, as in a window, a picture is decoded on another thread from its first draw,
    /// and left out of the few frames that this takes. Only a frame's backdrop is waited for.
    /// A change to a texture that the frame has already drawn from shows in the next.
    void setStreaming(bool streaming) { _bStreaming = streaming; }

    void present();
    /// Returns once the renderer has really finished the frame.
    void waitForFrame();
    /// Writes the frame last drawn. Throws `HostError` when the file cannot be written.
    void savePng(const std::string& path);

    Window& window() { return *_pWindow; }
    /// What the living textures take once they are drawn.
    std::size_t textureBytes() const { return _nTextureBytes; }
    /// Since the last `beginFrame`.
    int drawCalls() const { return _nDrawCalls; }

private:
    struct Layer;

    SDL_Renderer* renderer() const;
    void aimAtTopLayer();

    platform::Diagnostics& _diagnostics;
    std::unique_ptr<Window> _pWindow;
    platform::Rect _viewport;
    std::optional<platform::Rect> _clip;
    std::vector<Layer> _tLayers;  ///< Kept between frames. The first `_nOpenLayers` are in use.
    std::size_t _nOpenLayers = 0;
    /// By the file's path and the time it was written.
    std::map<std::pair<std::string, std::int64_t>, std::weak_ptr<platform::Texture>> _tLoaded;
    std::set<const platform::Texture*> _tDrawn;  ///< In this frame.
    std::size_t _nTextureBytes = 0;
    int _nDrawCalls = 0;
    bool _bStreaming = false;
};

}  // namespace host
