#pragma once

#include "platform/Singleton.h"

namespace cst {
class HelpFunc;
}

namespace platform {

class Audio;
class Canvas;
class Clock;
class Diagnostics;
class Downloader;
class Fonts;
class Http;
class Random;
class Store;

/// Everything that the game knows of the outside world.
struct Services {
    Clock& clock;
    Random& random;
    Diagnostics& diagnostics;
    Store& store;
    Canvas& canvas;
    Fonts& fonts;
    Audio& audio;
    Http& http;
    Downloader& downloader;
    cst::HelpFunc& bridge;
};

/// Makes a set of services the one that `services()` returns, for as long as it lives.
class ActiveServices : public Singleton<ActiveServices>, public Services {
public:
    explicit ActiveServices(const Services& services) : Services(services) {}
};

inline Services& services() {
    return ActiveServices::getInstance();
}

}  // namespace platform

namespace cst {

inline HelpFunc& helpFunc() {
    return platform::services().bridge;
}

}  // namespace cst
