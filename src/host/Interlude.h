#pragma once

#include "engine/InputRouter.h"
#include "platform/HelpFunc.h"

namespace host {

/// What the desktop shows in place of a reward video: five seconds of animation under a countdown, on the
/// director's overlay. The close button and the Back key break it off. It needs the common sheet loaded.
class Interlude {
public:
    static constexpr float kSeconds = 5;

    explicit Interlude(cst::DeviceLanguage language);
    ~Interlude();

    platform::InputSink& input() { return _input; }
    /// Pending until the interlude has faded away.
    cst::VideoResult advance(float dt);
    /// Over what the canvas shows.
    void draw();

private:
    class Show;

    engine::Handle<Show> _pShow;
    engine::InputRouter _input;
};

}  // namespace host
