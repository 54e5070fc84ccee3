/*
 * Translates SDL events into calls on the InputSink given with each event. The left mouse button
 * drives one Finger, which remembers the sink its touch began on, while wheel, key and text events
 * go straight to the current sink. Positions are converted to design points on the way.
 */
#include "host/DesktopInput.h"

#include <SDL.h>

#include "host/Shake.h"
#include "host/Window.h"

namespace host {

using namespace platform;

namespace {

constexpr float kDesignHeight = 1366;

void pressKey(const SDL_KeyboardEvent& key, InputSink& sink, bool isTyping) {
    // Erasing repeats while the key is held, so it cannot wait for the release.
    if (key.keysym.sym == SDLK_BACKSPACE) sink.keyReleased(Key::kBackspace);
    // Holding the bar shakes once, and while typing it only enters a space.
    if (key.keysym.sym == SDLK_SPACE && !key.repeat && !isTyping) shake(sink);
}

void releaseKey(SDL_Keycode key, InputSink& sink) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) sink.keyReleased(Key::kBack);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) sink.keyReleased(Key::kEnter);
}

}  // namespace

void DesktopInput::handle(const SDL_Event& event, InputSink& sink, bool isTyping) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A touch must begin on the picture, but it may move and end outside it.
            if (event.button.button == SDL_BUTTON_LEFT && _window.shows(event.button.x, event.button.y)) {
                _finger.press(sink, toDesign(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION: _finger.moveTo(toDesign(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                _finger.lift(toDesign(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL:
            sink.wheel(toDesign(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        case SDL_KEYDOWN: pressKey(event.key, sink, isTyping); break;
        case SDL_KEYUP: releaseKey(event.key.keysym.sym, sink); break;
        case SDL_TEXTINPUT:
            if (isTyping) sink.textTyped(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            // The release may never arrive once the focus is gone, so the touch is cancelled here.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _finger.cancel();
            break;
    }
}

Vec2 DesktopInput::toDesign(int x, int y) const {
    const Rect viewport = _window.viewport();
    const Vec2 pixel = _window.toPixels(x, y);
    // Window y grows downwards and design y upwards, hence the subtraction from maxY. In a
    // viewport 683 pixels high the scale is 2, so a pixel 100 right of its left edge and 50 above
    // its bottom becomes (200, 100).
    return Vec2{pixel.x - viewport.x, viewport.maxY() - pixel.y} * (kDesignHeight / viewport.height);
}

}  // namespace host
