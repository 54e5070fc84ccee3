/*
 * Collects keyed changes and events into an Animation and plays it. Adding a channel or an event
 * stretches the length to cover it. The player moves a clock forward, applies every channel at the
 * time reached and then reports the events up to it. Since a callback may call play or stop, a run
 * number that changes with every stop tells advance whether it still has the same run in hand.
 */
#include "engine/Animation.h"

#include <algorithm>

#include "engine/Attributes.h"

namespace engine {
namespace {

/// A shorter animation does not loop: it would come round countless times in one frame.
constexpr float kShortestLoop = 0.01f;

}  // namespace

void Animation::addChannels(Node& node, Attributes& attributes, float delay) {
    // The x and y tracks are offsets from this place: with rest.x at 200, a value of 30 puts the
    // node at 230.
    const Vec2 rest = node.getPosition();
    const std::pair<const char*, std::function<void(Node&, float)>> properties[] = {
        {"x", [rest](Node& n, float x) { n.setPositionX(rest.x + x); }},
        {"y", [rest](Node& n, float y) { n.setPositionY(rest.y + y); }},
        {"scale", &Node::setScale},
        {"scale-x",
         [](Node& n, float x) {
             n.setScaleXY({x, n.getScaleXY().y});
         }},
        {"scale-y",
         [](Node& n, float y) {
             n.setScaleXY({n.getScaleXY().x, y});
         }},
        {"rotation", &Node::setRotation},
        {"opacity", &Node::setOpacity},
        {"visible", [](Node& n, float visible) { n.setVisible(visible >= 1); }},
    };
    for (const auto& [name, apply] : properties) {
        auto track = attributes.track(name);
        if (!track) continue;
        // A track that ends at 1.2 with a delay of 0.5 needs a length of at least 1.7.
        length = std::max(length, delay + track->endTime());
        channels.push_back({node, std::move(*track), delay, apply});
    }
}

void Animation::addEvent(Event event) {
    length = std::max(length, event.time);
    // Searching for a strictly later event keeps events of equal time in the order in which they
    // were added.
    const auto later = std::find_if(events.begin(), events.end(),
                                    [&](const Event& other) { return other.time > event.time; });
    events.insert(later, std::move(event));
}

void Animation::apply(float time) const {
    for (const Channel& channel : channels) {
        if (channel.node) channel.apply(*channel.node, channel.track.at(time - channel.delay));
    }
}

void AnimationPlayer::play(std::shared_ptr<const Animation> animation, bool loop) {
    stop();
    // The length has to be read before the pointer is moved from. The animation must not be null.
    _bLoop = loop && animation->length >= kShortestLoop;
    _pAnimation = std::move(animation);
    _pAnimation->apply(0);
}

void AnimationPlayer::stop() {
    _pAnimation = nullptr;
    _fTime = 0;
    _nNextEvent = 0;
    ++_nRun;
}

void AnimationPlayer::advance(float dt, const EventCallback& onEvent) {
    // This copy keeps the animation alive while a callback stops the player or plays another one.
    const std::shared_ptr<const Animation> animation = _pAnimation;
    if (!animation) return;
    const unsigned run = _nRun;
    // Each pass handles one round. With a length of 1, a looping clock at 2.2 applies the end
    // twice, reports each round's events and settles at 0.2.
    for (_fTime += dt;; _fTime -= animation->length, _nNextEvent = 0) {
        const bool atEnd = _fTime >= animation->length - kTimeTolerance;
        const float reached = atEnd ? animation->length : _fTime;
        animation->apply(reached);
        while (_nNextEvent < animation->events.size() &&
               animation->events[_nNextEvent].time <= reached + kTimeTolerance) {
            // The index moves on before the callback, because play or stop inside it resets the
            // index for the new run.
            onEvent(animation->events[_nNextEvent++].text);
            if (run != _nRun) return;
        }
        if (!atEnd) return;
        // The nodes keep the values of the end. Only the player is reset.
        if (!_bLoop) return stop();
    }
}

}  // namespace engine
