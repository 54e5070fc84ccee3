#pragma once

#include <optional>
#include <vector>

#include "engine/Node.h"
#include "platform/Input.h"

namespace engine {

/// Hands the device's input to the nodes of a scene, from the one drawn last to the one drawn first.
class InputRouter : public platform::InputSink {
public:
    explicit InputRouter(Node& scene) : _scene(scene) {}

    void touch(platform::TouchPhase phase, Vec2 point) override;
    void wheel(Vec2 point, float notches) override;
    void keyReleased(platform::Key key) override;
    void textTyped(std::string_view text) override;
    void accelerate(platform::Acceleration acceleration) override;

private:
    /// The visible nodes; with a point, without those that are clipped away there.
    std::vector<Handle<Node>> frontToBack(std::optional<Vec2> point = {}) const;
    static void collect(Node& node, std::optional<Vec2> point, std::vector<Handle<Node>>& nodes);
    void begin(Vec2 point);
    void cancel();

    Node& _scene;
    std::vector<Handle<Node>> _tClaimants;
};

}  // namespace engine
