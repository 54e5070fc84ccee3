#pragma once

#include <SDL.h>

namespace host {

/// Keeps one of SDL's subsystems running for as long as it lives.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : _nFlag(flag), _bRunning(SDL_InitSubSystem(flag) == 0) {}
    ~SdlSubsystem() {
        if (_bRunning) SDL_QuitSubSystem(_nFlag);
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool isRunning() const { return _bRunning; }

private:
    Uint32 _nFlag;
    bool _bRunning;
};

}  // namespace host
