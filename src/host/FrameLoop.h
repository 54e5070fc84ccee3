#pragma once

#include <memory>

#include "host/Client.h"
#include "host/DesktopInput.h"

namespace host {

class DesktopBridge;
class Interlude;
class MixerAudio;
class SdlCanvas;

/// Gives the client its input, its time and its turn to draw, at most once a frame interval. While the
/// window is minimised or the interlude shows, the game rests, like one in a phone's background.
class FrameLoop {
public:
    FrameLoop(Client& client, SdlCanvas& canvas, DesktopBridge& bridge, MixerAudio& audio);
    ~FrameLoop();

    /// Returns when the client has ended or the window is closed.
    void run();

private:
    void handleEvents();
    void runFrame(float dt);
    void runInterlude(float dt);

    Client& _client;
    SdlCanvas& _canvas;
    DesktopBridge& _bridge;
    MixerAudio& _audio;
    DesktopInput _input;
    std::unique_ptr<Interlude> _pInterlude;
    bool _bClosed = false;
};

}  // namespace host
