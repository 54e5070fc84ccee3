#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Easing.h"
#include "engine/Geometry.h"

namespace engine {

class Node;

/// Durations are sums of frame times, so they are met only this closely.
inline constexpr float kTimeTolerance = 1e-4f;

/// A change to a node over time, made by the functions of `engine::act` and run by `Node::runAction`.
class ActionStep {
public:
    /// One run of an action on a node. A callback inside it may stop it, and then nothing more of it happens.
    struct Run {
        Node& node;
        bool stopped = false;
    };

    virtual ~ActionStep() = default;

    virtual void start(Node& node) = 0;
    /// Once it has ended, the part of `dt` that it did not need; whatever follows starts with that.
    virtual std::optional<float> advance(const Run& run, float dt) = 0;
};

/// An action remembers how far it has come, so each node needs one of its own.
using Action = std::shared_ptr<ActionStep>;

namespace act {

Action moveTo(float seconds, Vec2 position, Ease curve = Ease::kLinear);
Action moveBy(float seconds, Vec2 offset, Ease curve = Ease::kLinear);
Action scaleTo(float seconds, float scale, Ease curve = Ease::kLinear);
Action scaleTo(float seconds, Vec2 scale, Ease curve = Ease::kLinear);
Action scaleBy(float seconds, float factor, Ease curve = Ease::kLinear);
Action rotateBy(float seconds, float degrees, Ease curve = Ease::kLinear);
Action fadeTo(float seconds, float opacity, Ease curve = Ease::kLinear);
Action fadeIn(float seconds, Ease curve = Ease::kLinear);
Action fadeOut(float seconds, Ease curve = Ease::kLinear);
/// Calls `apply` every frame with the eased share of the way, last with exactly 1.
Action tween(float seconds, std::function<void(float)> apply, Ease curve = Ease::kLinear);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> actions);
Action together(std::vector<Action> actions);
Action repeat(Action action, int times);
Action repeatForever(Action action);

}  // namespace act
}  // namespace engine
