/*
 * Plays music and effects through SDL_mixer. All state sits in one `Mixer`, which is dropped when
 * no device opens, so each of the other public methods checks for it first. An effect is a shared
 * future that decodes nothing until someone waits for it: the preloader's thread does so for
 * queued effects, and `playEffect` for whatever it is about to play. Both hold the same future, so
 * a file is decoded once, and `playEffect` waits if the other thread is halfway through.
 */
#include "host/MixerAudio.h"

#include <SDL_mixer.h>
#include <fmt/core.h>

#include <array>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <thread>

#include "host/Owned.h"
#include "host/SdlSubsystem.h"

namespace host {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;
constexpr int kEveryChannel = -1;
constexpr platform::Audio::EffectID kNoEffect = 0;

/// Decoded by whichever thread waits for it first.
using Effect = std::shared_future<Owned<Mix_Chunk, Mix_FreeChunk>>;

class OpenDevice {
public:
    OpenDevice() {
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        _bOpen =
            _subsystem.isRunning() && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) == 0;
        if (_bOpen) Mix_AllocateChannels(kChannels);
    }
    // `_subsystem` is destroyed after this body, so it outlasts the mixer that was opened on it.
    ~OpenDevice() {
        if (_bOpen) Mix_CloseAudio();
        Mix_Quit();
    }

    bool isOpen() const { return _bOpen; }

private:
    SdlSubsystem _subsystem{SDL_INIT_AUDIO};
    bool _bOpen = false;
};

/// Works through effects before they are needed.
class Preloader {
public:
    void add(Effect effect) {
        const std::scoped_lock lock(_mutex);
        _tWaiting.push_back(std::move(effect));
        _added.notify_one();
    }

private:
    void run(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        // On a stop the wait returns whether effects are left, so the stop has to be checked as
        // well. What still waits is then left undecoded.
        while (_added.wait(lock, stop, [this] { return !_tWaiting.empty(); }) && !stop.stop_requested()) {
            const Effect effect = std::move(_tWaiting.front());
            _tWaiting.pop_front();
            // Decoding takes time, and `add` must not block on the lock meanwhile.
            lock.unlock();
            effect.wait();
            lock.lock();
        }
        // SDL frees a thread's last error message only for the threads that it started itself.
        SDL_TLSCleanup();
    }

    std::mutex _mutex;
    std::condition_variable_any _added;
    std::deque<Effect> _tWaiting;
    // Declared last, so that the thread starts once the rest exists and is joined before the rest
    // goes.
    std::jthread _thread{[this](std::stop_token stop) { run(stop); }};
};

}  // namespace

// The members are destroyed from the last up: the preloader's thread ends first, then effects and
// music are freed, and only then does the device close.
struct MixerAudio::Mixer {
    OpenDevice device;
    std::map<std::string, Owned<Mix_Music, Mix_FreeMusic>> music;
    std::map<std::string, Effect> effects;
    std::array<EffectID, kChannels> lastPlayedOnChannel{};
    EffectID lastID = kNoEffect;
    Preloader preloader;

    // Makes the future at the first request for a path. A file that fails to load leaves a null
    // chunk in it and is not tried again.
    const Effect& effect(const std::string& path) {
        Effect& found = effects[path];
        if (!found.valid()) {
            found = std::async(std::launch::deferred,
                               [path] { return Owned<Mix_Chunk, Mix_FreeChunk>(Mix_LoadWAV(path.c_str())); });
        }
        return found;
    }
};

MixerAudio::MixerAudio(platform::Diagnostics& diagnostics)
    : _diagnostics(diagnostics), _pMixer(std::make_unique<Mixer>()) {
    if (_pMixer->device.isOpen()) return;
    _diagnostics.print("There is no audio device; the game runs silent.");
    _pMixer.reset();
}

MixerAudio::~MixerAudio() = default;

void MixerAudio::preloadMusic(const std::string& path) {
    if (!_pMixer || _pMixer->music.contains(path)) return;
    // The entry stays even when loading fails, so the message comes once for each path.
    _pMixer->music[path].reset(Mix_LoadMUS(path.c_str()));
    if (!_pMixer->music[path]) _diagnostics.print(fmt::format("{}: {}", path, Mix_GetError()));
}

void MixerAudio::playMusic(const std::string& path, bool loop) {
    if (!_pMixer) return;
    preloadMusic(path);
    Mix_HaltMusic();
    // Music counts plays, so 1 is once; effects count repeats, so there 0 is once.
    if (const auto& music = _pMixer->music[path]) Mix_PlayMusic(music.get(), loop ? kForever : 1);
}

void MixerAudio::stopMusic() {
    if (_pMixer) Mix_HaltMusic();
}

void MixerAudio::preloadEffect(const std::string& path) {
    if (_pMixer) _pMixer->preloader.add(_pMixer->effect(path));
}

MixerAudio::EffectID MixerAudio::playEffect(const std::string& path, bool loop) {
    if (!_pMixer) return kNoEffect;
    Mix_Chunk* chunk = _pMixer->effect(path).get().get();
    if (!chunk) {
        // SDL keeps its error text per thread, and the decoding may have run on the preloader's,
        // so no reason is given here.
        _diagnostics.print(fmt::format("{}: the sound cannot be decoded", path));
        return kNoEffect;
    }
    const int channel = Mix_PlayChannel(kAnyChannel, chunk, loop ? kForever : 0);
    // This happens when all channels are busy, for example.
    if (channel < 0) return kNoEffect;
    // Ids start at 1, apart from `kNoEffect`. A later effect on the same channel overwrites the
    // entry: if 5 played on channel 2 and 6 then took it, `stopEffect(5)` finds nothing and 6
    // plays on.
    return _pMixer->lastPlayedOnChannel[channel] = ++_pMixer->lastID;
}

void MixerAudio::stopEffect(EffectID id) {
    for (int channel = 0; _pMixer && channel < kChannels; ++channel) {
        if (_pMixer->lastPlayedOnChannel[channel] == id) Mix_HaltChannel(channel);
    }
}

void MixerAudio::setSuspended(bool suspended) {
    if (!_pMixer) return;
    if (suspended) {
        Mix_Pause(kEveryChannel);
        Mix_PauseMusic();
    } else {
        Mix_Resume(kEveryChannel);
        Mix_ResumeMusic();
    }
}

}  // namespace host
