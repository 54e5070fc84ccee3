#include "host/FrameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "host/DesktopBridge.h"
#include "host/Interlude.h"
#include "host/MixerAudio.h"
#include "host/SdlCanvas.h"
#include "host/Window.h"

namespace host {
namespace {

using Time = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// After a longer stall the game carries on where it was instead of leaping ahead.
constexpr Seconds kLongestStep(0.1f);

}  // namespace

FrameLoop::FrameLoop(Client& client, SdlCanvas& canvas, DesktopBridge& bridge, MixerAudio& audio)
    : _client(client), _canvas(canvas), _bridge(bridge), _audio(audio), _input(canvas.window()) {}

FrameLoop::~FrameLoop() = default;

void FrameLoop::run() {
    Time::time_point lastStart = Time::now();
    Time::time_point due = lastStart;
    while (!_bClosed && !_client.hasEnded()) {
        // Counting from when the last frame was due keeps late wake-ups from adding up.
        due += std::chrono::duration_cast<Time::duration>(Seconds(_client.frameInterval()));
        due = std::max(due, Time::now());
        std::this_thread::sleep_until(due);

        const Time::time_point start = Time::now();
        handleEvents();
        runFrame(std::min<Seconds>(start - lastStart, kLongestStep).count());
        lastStart = start;
    }
}

void FrameLoop::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            _bClosed = true;
        } else if (event.type == SDL_DROPFILE) {
            _bridge.pickFile(event.drop.file);
            SDL_free(event.drop.file);
        } else if (_pInterlude) {
            _input.handle(event, _pInterlude->input(), false);
        } else {
            _input.handle(event, _client.input(), _client.isTyping());
        }
    }
}

void FrameLoop::runFrame(float dt) {
    const bool isMinimised = _canvas.window().isMinimised();
    _audio.setSuspended(isMinimised);
    _bridge.poll();
    // Time stands still for a resting game, but its replies and downloads still arrive and are saved.
    _client.tick(isMinimised || _pInterlude ? 0 : dt);
    if (isMinimised) return;
    if (_bridge.isShowingVideo()) runInterlude(dt);
    _client.draw();
    if (_pInterlude) _pInterlude->draw();
    _canvas.present();
}

void FrameLoop::runInterlude(float dt) {
    if (!_pInterlude) {
        _input.cancelTouch();
        _pInterlude = std::make_unique<Interlude>(_bridge.getCurrentLanguage());
    }
    const cst::VideoResult result = _pInterlude->advance(dt);
    if (result == cst::VideoResult::kPending) return;
    _input.cancelTouch();
    _pInterlude.reset();
    _bridge.finishRewardVideo(result);
}

}  // namespace host
