/*
 * Opens an SDL window with an accelerated renderer and fits the frame's shape into whatever size
 * the window has. The constructor has to go in order, hints, video subsystem, window, renderer,
 * since each step relies on the one before. A step that fails throws with SDL's own message
 * appended. Later calls ask SDL for the current size each time, so nothing needs to be told about
 * a resize.
 */
#include "host/Window.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "host/HostError.h"
#include "host/Owned.h"
#include "host/SdlSubsystem.h"

namespace host {
namespace {

using platform::Size;

/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.9f;
constexpr int kMinSide = 120;

// Scales by the smaller of the two ratios, so that the whole shape fits: 400x300 in a room of
// 1000x600 gives min(2.5, 2) = 2, thus 800x600. Neither side of `shape` may be zero, as both are
// divisors. The result never has a side below 1.
Size fitted(Size shape, Size room) {
    const Size size = shape * std::min(room.width / shape.width, room.height / shape.height);
    return {std::max(1.f, std::round(size.width)), std::max(1.f, std::round(size.height))};
}

Size fittedToDisplay(Size shape) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return shape;
    return fitted(shape, Size{static_cast<float>(usable.w), static_cast<float>(usable.h)} * kShareOfDisplay);
}

void setHints(Window::Kind kind) {
    if (kind == Window::Kind::kOffscreen) {
        // The override priority beats an `SDL_VIDEODRIVER` set in the environment. The plain
        // `SDL_SetHint` in the other branch gives way to it.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL would fall back on a driver that shows nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_APP_NAME, "Glyphora");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

[[noreturn]] void fail(const char* what) {
    throw HostError(fmt::format("{} ({})", what, SDL_GetError()));
}

}  // namespace

// Members are destroyed in reverse order, so the renderer goes before its window, and both go
// before `video`.
struct Window::Handles {
    SdlSubsystem video{SDL_INIT_VIDEO};
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
};

Window::Window(Kind kind, Size frame) : _frame(frame) {
    setHints(kind);
    _pHandles = std::make_unique<Handles>();
    if (!_pHandles->video.isRunning()) fail("there is no display to open a window on");

    const Size size = kind == Kind::kFitted ? fittedToDisplay(frame) : frame;
    _pHandles->window.reset(SDL_CreateWindow(
        "Glyphora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
        static_cast<int>(size.height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!handle()) fail("cannot open a window");
    SDL_SetWindowMinimumSize(handle(), kMinSide, kMinSide);

    const Uint32 vsync = kind == Kind::kOffscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
    _pHandles->renderer.reset(
        SDL_CreateRenderer(handle(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync));
    if (!renderer()) fail("cannot draw with OpenGL");
}

// Defined here because `Handles` is complete only in this file, and the `unique_ptr` needs the
// whole type to delete it.
Window::~Window() = default;

void Window::setIcon(const std::string& path) {
    const Owned<SDL_Surface, SDL_FreeSurface> icon(IMG_Load(path.c_str()));
    if (icon) SDL_SetWindowIcon(handle(), icon.get());
}

SDL_Window* Window::handle() const {
    return _pHandles->window.get();
}

SDL_Renderer* Window::renderer() const {
    return _pHandles->renderer.get();
}

platform::Rect Window::viewport() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(handle(), &width, &height);
    const Size room{static_cast<float>(width), static_cast<float>(height)};
    // With a frame of 400x300 and a room of 801x600 this gives 800x600. The gap of one pixel is
    // within the tolerance below, so the picture takes the whole room. A larger gap is split in
    // two and rounded down, which keeps the corner on a whole pixel.
    Size size = fitted(_frame, room);
    // A window of the frame's shape is off by its rounding, which must not show as a black line.
    if (room.width - size.width <= 1 && room.height - size.height <= 1) size = room;
    return {std::floor((room.width - size.width) / 2), std::floor((room.height - size.height) / 2),
            size.width, size.height};
}

platform::Vec2 Window::toPixels(int mouseX, int mouseY) const {
    int units = 1;
    int pixels = 1;
    SDL_GetWindowSize(handle(), &units, nullptr);
    SDL_GL_GetDrawableSize(handle(), &pixels, nullptr);
    // The half aims at the middle of the mouse's unit. With 1600 pixels over 800 units, x = 10
    // becomes 21, the centre of the two pixels it covers. The ratio of the widths serves both
    // axes.
    return platform::Vec2{mouseX + 0.5f, mouseY + 0.5f} * (static_cast<float>(pixels) / units);
}

bool Window::isMinimised() const {
    return (SDL_GetWindowFlags(handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

}  // namespace host
