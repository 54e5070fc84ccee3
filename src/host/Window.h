#pragma once

#include <memory>
#include <string>

#include "platform/Geometry.h"

struct SDL_Renderer;
struct SDL_Window;

namespace host {

/// A window with an OpenGL renderer. The game's picture fills as much of it as its shape allows.
class Window {
public:
    enum class Kind {
        kFitted,     ///< On the display, as large as suits it.
        kExact,      ///< On the display, of the frame's size.
        kOffscreen,  ///< Of the frame's size. Needs no display.
    };

    /// Throws `HostError` when there is no display or no OpenGL.
    Window(Kind kind, platform::Size frame);
    ~Window();

    /// A file that is no picture changes nothing.
    void setIcon(const std::string& path);

    SDL_Window* handle() const;
    SDL_Renderer* renderer() const;
    /// Where the game's picture lies, in pixels from the upper left.
    platform::Rect viewport() const;
    /// The pixel under the mouse. On a dense display the mouse's units are larger than pixels.
    platform::Vec2 toPixels(int mouseX, int mouseY) const;
    bool shows(int mouseX, int mouseY) const { return viewport().contains(toPixels(mouseX, mouseY)); }
    bool isMinimised() const;

private:
    struct Handles;

    platform::Size _frame;
    std::unique_ptr<Handles> _pHandles;
};

}  // namespace host
