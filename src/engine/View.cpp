/*
 * Runs the timeline of a layout: one player for the named animation and one for each loop.
 * Starting either turns stepping on, and `step` turns it off again once nothing is left to play.
 */
#include "engine/View.h"

#include <cmath>

#include "engine/Layouts.h"
#include "platform/Diagnostics.h"
#include "platform/Services.h"

namespace engine {

std::unique_ptr<View> View::load(const std::string& name) {
    std::unique_ptr<View> view = Layouts::getInstance().build(name + ".xml");
    view->setName(name);
    if (view->hasAnimation("main")) view->play("main", true);
    return view;
}

void View::play(const std::string& animation, bool loop) {
    const auto found = _tAnimations.find(animation);
    if (found == _tAnimations.end())
        return platform::services().diagnostics.missing("animation", getName() + "/" + animation);
    // Reached only for a known animation, so a missing one leaves the current name and playback as
    // they were.
    _strCurrent = animation;
    _player.play(found->second, loop);
    setStepping(true);
}

void View::addAnimation(const std::string& name, Animation animation) {
    _tAnimations[name] = std::make_shared<const Animation>(std::move(animation));
}

void View::addLoop(Animation animation, float phase) {
    // Brings the phase into one round: 7 seconds into a loop of 3 is 1. A length of 0 has no
    // remainder to take.
    phase = animation.length > 0 ? std::fmod(std::abs(phase), animation.length) : 0;
    AnimationPlayer& loop = _tLoops.emplace_back();
    loop.play(std::make_shared<const Animation>(std::move(animation)), true);
    loop.advance(phase, {});
    setStepping(true);
}

void View::step(float dt) {
    // Loops stand still while the view is hidden, but the named animation goes on and its events
    // still fire.
    if (!_tLoops.empty() && isShown()) {
        for (AnimationPlayer& loop : _tLoops) loop.advance(dt, {});
    }
    _player.advance(dt, [this](const std::string& text) {
        // A copy, since the callback may replace itself.
        if (const auto callback = _funcFrameEvent) callback(text);
    });
    // Asked after the callbacks, so an animation that one of them started keeps the view stepping.
    setStepping(_player.isPlaying() || !_tLoops.empty());
}

}  // namespace engine
