#pragma once

#include "host/Finger.h"

union SDL_Event;

namespace host {

class Window;

/// Makes a phone's input of the window's: the mouse touches, Escape is Back and the space bar shakes.
class DesktopInput {
public:
    explicit DesktopInput(const Window& window) : _window(window) {}

    void handle(const SDL_Event& event, platform::InputSink& sink, bool isTyping);
    void cancelTouch() { _finger.cancel(); }

private:
    platform::Vec2 toDesign(int x, int y) const;

    const Window& _window;
    Finger _finger;
};

}  // namespace host
