/*
 * Plays named clips on a skeleton and draws the pose as one quad for each visible picture.
 * `setAnimation` starts a clip at once, `addAnimation` queues it behind the one playing, and
 * `complete` moves the queue on. `step` advances the player, whose events lead to the callbacks.
 * `currentPose` samples the clip and blends in the pose saved by `start`, and `draw` chains the
 * bones' transforms from parent to child.
 */
#include "engine/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/Attributes.h"
#include "engine/Renderer.h"
#include "platform/Diagnostics.h"
#include "platform/Services.h"

namespace engine {
namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

void Skeleton::load(const std::string& name) {
    _strFile = name;
    _pData = Skeletons::getInstance().get(name);
}

void Skeleton::configure(Attributes& attributes) {
    Node::configure(attributes);
    // Loaded first, since the names below are looked up in its data. With both `play` and `loop`,
    // the first clip runs once and the second waits in the queue.
    if (auto file = attributes.text("file")) load(*file);
    if (auto animation = attributes.text("play")) setAnimation(*animation, false);
    if (auto animation = attributes.text("loop")) addAnimation(*animation, true);
}

bool Skeleton::checkAnimation(const std::string& name) const {
    if (_pData->clips.contains(name)) return true;
    platform::services().diagnostics.missing("animation", _strFile + "/" + name);
    return false;
}

void Skeleton::setAnimation(const std::string& name, bool loop) {
    if (!checkAnimation(name)) return;
    _tQueue.clear();
    start({name, loop});
}

void Skeleton::addAnimation(const std::string& name, bool loop) {
    if (!_player.isPlaying()) return setAnimation(name, loop);
    if (checkAnimation(name)) _tQueue.push_back({name, loop});
}

void Skeleton::start(const Entry& entry) {
    if (_pClip) {
        // Taken before the clip and player change. It includes a fade still under way, so that
        // breaking in on one causes no jump.
        _tFadingPose = currentPose();
        _fFadeLeft = kFadeSeconds;
    }
    _strCurrent = entry.name;
    _pClip = &_pData->clips.at(entry.name);
    _player.play(_pClip->timing, entry.loop);
    setStepping(true);
}

void Skeleton::complete() {
    // Copied because `start` overwrites the current name.
    const std::string completed = _strCurrent;
    if (!_tQueue.empty()) {
        start(_tQueue.front());
        // Erased only after `start`, which holds a reference to this entry.
        _tQueue.erase(_tQueue.begin());
    } else if (!_player.isLooping()) {
        _player.stop();
    }
    // Runs last, so that an animation set by the callback replaces the one just started from the
    // queue.
    if (const auto callback = _funcComplete) callback(completed);
}

void Skeleton::step(float dt) {
    dt *= _fTimeScale;
    // Counted down before the player advances, so that a fade begun in `complete` keeps its full
    // length. The time scale applies to it too: at 2 it lasts 0.1 seconds.
    _fFadeLeft = std::max(0.f, _fFadeLeft - dt);
    _player.advance(dt, [this](const std::string& event) {
        // An empty event name marks the end of the clip.
        if (event.empty()) return complete();
        // A copy, since the callback may replace itself.
        if (const auto callback = _funcEvent) callback(event);
    });
    setStepping(_player.isPlaying() || _fFadeLeft > 0);
}

std::vector<BonePose> Skeleton::currentPose() const {
    // A clip that has stopped holds its last pose.
    const float time = _pClip && !_player.isPlaying() ? _pClip->timing->length : _player.time();
    std::vector<BonePose> poses = _pData->pose(_pClip, time);
    if (_fFadeLeft <= 0) return poses;
    // The weight of the old pose, from 1 down to 0: with 0.1 seconds left it is one half.
    const float share = ease(Ease::kSineInOut, _fFadeLeft / kFadeSeconds);
    for (std::size_t i = 0; i < poses.size(); ++i) {
        // A picture that has only just appeared has no earlier place to glide from.
        if (poses[i].picture && !_tFadingPose[i].picture) continue;
        for (const auto property : {&BonePose::x, &BonePose::y, &BonePose::rotation, &BonePose::scaleX,
                                    &BonePose::scaleY, &BonePose::opacity}) {
            poses[i].*property = std::lerp(poses[i].*property, _tFadingPose[i].*property, share);
        }
    }
    return poses;
}

Rect Skeleton::getFigureBox() const {
    // Uses the box stored in the data, so it does not change with the pose.
    return (getTransform() * figureTransform()).apply(_pData->box);
}

void Skeleton::draw(Renderer& renderer, const DrawState& state) {
    DrawState figure = state;
    figure.transform = state.transform * figureTransform();
    const std::vector<BonePose> poses = currentPose();
    std::vector<DrawState> states;
    for (const BonePose& pose : poses) {
        // `states.size()` is the index of the bone in hand. Parents must precede their children in
        // `bones`, as `states[parent]` has to be filled already. Opacity passes down with the
        // transform.
        const int parent = _pData->bones[states.size()].parent;
        DrawState own = (parent < 0 ? figure : states[parent]).tinted({}, pose.opacity * kOpaque);
        own.transform =
            own.transform * Transform::place({pose.x, pose.y}, pose.rotation, {pose.scaleX, pose.scaleY});
        states.push_back(own);
    }
    // A second pass, because the drawing order may differ from the order of the bones.
    for (const int bone : _pData->drawingOrder) {
        const SpriteFrame* picture = poses[bone].picture;
        if (!picture || states[bone].alpha <= 0) continue;
        // `density` is pixels to a unit: 200 pixels at 2 are drawn 100 wide.
        const Rect area =
            Rect::around(_pData->bones[bone].pictureOffset, picture->rect.size() * (1 / _pData->density));
        renderer.drawQuad(states[bone], picture->texture.get(), area, picture->rect);
    }
}

}  // namespace engine
