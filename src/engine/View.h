#pragma once

#include <map>

#include "engine/Animation.h"

namespace engine {

/// The root of a loaded layout, with its timeline: named animations, of which one plays at a time.
class View : public Node {
public:
    /// The layout `name`.xml. One that is missing or malformed is reported and gives an empty view.
    /// An animation named "main" starts looping at once.
    static std::unique_ptr<View> load(const std::string& name);

    /// An animation that the layout does not have is reported as missing.
    void play(const std::string& animation, bool loop = false);
    void stop() { _player.stop(); }
    bool hasAnimation(const std::string& name) const { return _tAnimations.contains(name); }
    /// The name last played, also after its end.
    const std::string& getCurrentAnimation() const { return _strCurrent; }
    void setFrameEventCallback(AnimationPlayer::EventCallback callback) {
        _funcFrameEvent = std::move(callback);
    }

    void addAnimation(const std::string& name, Animation animation);
    /// A loop runs for the view's whole life, beside the named animations, from `phase` seconds in.
    void addLoop(Animation animation, float phase);

protected:
    void step(float dt) override;
    void onExit() override { stop(); }

private:
    std::map<std::string, std::shared_ptr<const Animation>> _tAnimations;
    std::vector<AnimationPlayer> _tLoops;
    AnimationPlayer _player;
    AnimationPlayer::EventCallback _funcFrameEvent;
    std::string _strCurrent;
};

}  // namespace engine
