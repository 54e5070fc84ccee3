#pragma once

#include "platform/Input.h"

namespace host {

/// The game as the frame loop sees it.
class Client {
public:
    virtual ~Client() = default;

    virtual platform::InputSink& input() = 0;
    /// Whether a text field has the keyboard, so that the space bar types and does not shake.
    virtual bool isTyping() const = 0;
    /// One frame: polls HTTP and downloads, moves the game on by `dt` seconds, and commits the store.
    virtual void tick(float dt) = 0;
    /// From the canvas's `beginFrame` to its `endFrame`.
    virtual void draw() = 0;
    virtual bool hasEnded() const = 0;
    /// In seconds.
    virtual float frameInterval() const = 0;
};

}  // namespace host
