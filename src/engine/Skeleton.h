#pragma once

#include "engine/SkeletonData.h"

namespace engine {

/// A figure of pictures on bones that plays one animation at a time and glides from each into the next.
/// The node has no size: its children, like the figure, count from its origin.
class Skeleton : public Node {
public:
    Skeleton() = default;
    /// From `name`.json and `name`.atlas.
    explicit Skeleton(const std::string& name) { load(name); }

    /// Plays at once and drops what is queued. An animation that the skeleton does not have is reported as
    /// missing and changes nothing.
    void setAnimation(const std::string& name, bool loop);
    /// Plays after those queued before it; after a looping animation, when that next comes round.
    void addAnimation(const std::string& name, bool loop);
    /// The name last played, also after its end.
    const std::string& getCurrentAnimation() const { return _strCurrent; }
    void setTimeScale(float scale) { _fTimeScale = scale; }

    /// Both may play another animation. Completion comes after an animation's last event, at each round.
    void setEventCallback(std::function<void(const std::string& event)> callback) {
        _funcEvent = std::move(callback);
    }
    void setCompleteCallback(std::function<void(const std::string& animation)> callback) {
        _funcComplete = std::move(callback);
    }

    /// Round the figure at rest, in the parent's space.
    Rect getFigureBox() const;

    void configure(Attributes& attributes) override;

protected:
    void step(float dt) override;
    void draw(Renderer& renderer, const DrawState& state) override;
    void onExit() override { _player.stop(); }

private:
    struct Entry {
        std::string name;
        bool loop;
    };

    void load(const std::string& name);
    bool checkAnimation(const std::string& name) const;
    void start(const Entry& entry);
    void complete();
    std::vector<BonePose> currentPose() const;
    Transform figureTransform() const { return {.a = _pData->scale, .d = _pData->scale}; }

    std::shared_ptr<const SkeletonData> _pData = std::make_shared<SkeletonData>();
    const SkeletonData::Clip* _pClip = nullptr;
    AnimationPlayer _player;
    std::vector<Entry> _tQueue;
    std::vector<BonePose> _tFadingPose;
    std::function<void(const std::string&)> _funcEvent;
    std::function<void(const std::string&)> _funcComplete;
    std::string _strFile;
    std::string _strCurrent;
    float _fFadeLeft = 0;
    float _fTimeScale = 1;
};

}  // namespace engine
