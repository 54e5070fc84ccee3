/*
 * Builds actions out of a few kinds of step. Timed does the work on the node: its begin function
 * looks at the node on start and returns the function that is applied each frame. Sequence,
 * Together and Repeat hold other actions and hand start and advance on to them. Unused frame time
 * travels back through the result of advance, so that the next action can begin within the same
 * frame. A callback can stop the run in the middle of a frame, so the containers check for that
 * after each child they advance.
 */
#include "engine/Action.h"

#include <algorithm>

#include "engine/Node.h"

namespace engine::act {
namespace {

using Apply = std::function<void(Node&, float share)>;

/// Runs for a fixed time. `begin` looks at the node when the action starts and says what to do each frame.
class Timed : public ActionStep {
public:
    Timed(float seconds, Ease curve, std::function<Apply(Node&)> begin)
        : _fSeconds(seconds), _kCurve(curve), _funcBegin(std::move(begin)) {}

    // Resets everything that a run changes, so Repeat can start the same object again. The begin
    // function is called anew and sees the node as the previous round left it.
    void start(Node& node) override {
        _fElapsed = 0;
        _funcApply = _funcBegin(node);
    }

    // With 0.5 seconds in all, 0.48 elapsed and a dt of 0.05, the action ends at 0.53, applies
    // share 1 and gives back 0.03.
    std::optional<float> advance(const Run& run, float dt) override {
        _fElapsed += dt;
        const bool ended = _fElapsed >= _fSeconds - kTimeTolerance;
        // The end bypasses the curve, so the last share is exactly 1. An action of 0 seconds has
        // ended at its first advance, so the division by its duration is not reached.
        _funcApply(run.node, ended ? 1 : ease(_kCurve, static_cast<float>(_fElapsed / _fSeconds)));
        if (!ended) return std::nullopt;
        // An end met within the tolerance can lie slightly before the full duration, and the
        // difference would then be negative.
        return std::max(0.f, static_cast<float>(_fElapsed - _fSeconds));
    }

private:
    float _fSeconds;
    Ease _kCurve;
    std::function<Apply(Node&)> _funcBegin;
    Apply _funcApply;
    // Summed as a double, so that many small frame times add up with little rounding error.
    double _fElapsed = 0;
};

class Sequence : public ActionStep {
public:
    explicit Sequence(std::vector<Action> actions) : _tActions(std::move(actions)) {}

    void start(Node& node) override {
        _nCurrent = 0;
        // Only the first action starts here. The others start when their turn comes, so that a
        // moveTo, for example, sets out from where the earlier actions have left the node.
        if (!_tActions.empty()) _tActions.front()->start(node);
    }

    std::optional<float> advance(const Run& run, float dt) override {
        // One frame can finish several actions. For two delays of 0.1 and a dt of 0.25, the first
        // leaves 0.15 and the second 0.05, which is returned. An empty sequence returns the whole
        // dt.
        while (_nCurrent < _tActions.size()) {
            const std::optional<float> left = _tActions[_nCurrent]->advance(run, dt);
            // The stop has to be noticed before the next action is started, even if the present
            // one has just ended.
            if (!left || run.stopped) return std::nullopt;
            dt = *left;
            if (++_nCurrent < _tActions.size()) _tActions[_nCurrent]->start(run.node);
        }
        return dt;
    }

private:
    std::vector<Action> _tActions;
    std::size_t _nCurrent = 0;
};

class Together : public ActionStep {
public:
    explicit Together(std::vector<Action> actions) : _tActions(std::move(actions)) {}

    void start(Node& node) override {
        // A working copy of the pointers, from which ended actions are dropped. The full list
        // stays for the next start.
        _tRunning = _tActions;
        for (const Action& action : _tRunning) action->start(node);
    }

    std::optional<float> advance(const Run& run, float dt) override {
        float leastLeft = dt;
        for (Action& action : _tRunning) {
            const std::optional<float> left = action->advance(run, dt);
            if (run.stopped) return std::nullopt;
            if (!left) continue;
            // The action that ends last decides what is left: durations of 0.1 and 0.3 in a dt of
            // 0.5 leave 0.4 and 0.2, so the result is 0.2.
            leastLeft = std::min(leastLeft, *left);
            // Erasing here would upset the loop over the vector, so ended actions are only marked
            // and are removed after it.
            action = nullptr;
        }
        std::erase(_tRunning, nullptr);
        return _tRunning.empty() ? std::optional(leastLeft) : std::nullopt;
    }

private:
    std::vector<Action> _tActions;
    std::vector<Action> _tRunning;
};

class Repeat : public ActionStep {
public:
    // No value for times means without end.
    Repeat(Action action, std::optional<int> times) : _pAction(std::move(action)), _nTimes(times) {}

    void start(Node& node) override {
        _nDone = 0;
        _pAction->start(node);
    }

    std::optional<float> advance(const Run& run, float dt) override {
        while (!_nTimes || _nDone < *_nTimes) {
            const std::optional<float> left = _pAction->advance(run, dt);
            if (!left || run.stopped) return std::nullopt;
            ++_nDone;
            _pAction->start(run.node);
            // An endless action that takes no time runs once a frame.
            if (!_nTimes && *left >= dt) return std::nullopt;
            // The next round gets the rest of the frame. An action of 0.1 seconds in a dt of 0.25
            // completes two rounds and is 0.05 into the third.
            dt = *left;
        }
        return dt;
    }

private:
    Action _pAction;
    std::optional<int> _nTimes;
    int _nDone = 0;
};

// For actions that need nothing from the node at the start. Each start gets a fresh copy of apply.
Action timed(float seconds, Ease curve, Apply apply) {
    return std::make_shared<Timed>(seconds, curve, [apply = std::move(apply)](Node&) { return apply; });
}

/// Takes a property from the value that it has when the action starts to `target(that value)`.
template <class Value, class Target>
Action change(float seconds, Ease curve, Value (Node::*get)() const, void (Node::*set)(Value),
              Target target) {
    return std::make_shared<Timed>(seconds, curve, [=](Node& started) -> Apply {
        const Value from = (started.*get)();
        const Value to = target(from);
        // Both ends are fixed at the start and the value is set outright, so two changes of one
        // property at the same time overwrite each other. Rotating by 90 from 30 sets 75 at share
        // 0.5. Share 1 sets the target itself, free of rounding.
        return [=](Node& node, float share) { (node.*set)(share == 1 ? to : from + (to - from) * share); };
    });
}

template <class Value>
auto to(Value value) {
    return [value](Value) { return value; };
}

template <class Value>
auto by(Value offset) {
    return [offset](Value from) { return from + offset; };
}

}  // namespace

Action moveTo(float seconds, Vec2 position, Ease curve) {
    return change(seconds, curve, &Node::getPosition, &Node::setPosition, to(position));
}

Action moveBy(float seconds, Vec2 offset, Ease curve) {
    // Step by step, so that it adds to whatever else moves the node meanwhile.
    return std::make_shared<Timed>(seconds, curve, [offset](Node&) -> Apply {
        // An offset of 100 with shares of 0.25, 0.6 and 1 adds 25, 35 and 40. The count in done
        // belongs to the returned function, so every start begins again from 0.
        return [offset, done = 0.f](Node& node, float share) mutable {
            node.setPosition(node.getPosition() + offset * (share - done));
            done = share;
        };
    });
}

Action scaleTo(float seconds, float scale, Ease curve) {
    return scaleTo(seconds, Vec2{scale, scale}, curve);
}

Action scaleTo(float seconds, Vec2 scale, Ease curve) {
    return change(seconds, curve, &Node::getScaleXY, &Node::setScaleXY, to(scale));
}

// The factor applies to the scale at the start: from 2, a factor of 1.5 leads to 3.
Action scaleBy(float seconds, float factor, Ease curve) {
    return change(seconds, curve, &Node::getScaleXY, &Node::setScaleXY,
                  [factor](Vec2 from) { return from * factor; });
}

Action rotateBy(float seconds, float degrees, Ease curve) {
    return change(seconds, curve, &Node::getRotation, &Node::setRotation, by(degrees));
}

Action fadeTo(float seconds, float opacity, Ease curve) {
    return change(seconds, curve, &Node::getOpacity, &Node::setOpacity, to(opacity));
}

Action fadeIn(float seconds, Ease curve) {
    return fadeTo(seconds, kOpaque, curve);
}

Action fadeOut(float seconds, Ease curve) {
    return fadeTo(seconds, 0, curve);
}

Action tween(float seconds, std::function<void(float)> apply, Ease curve) {
    return timed(seconds, curve, [apply = std::move(apply)](Node&, float share) { apply(share); });
}

Action delay(float seconds) {
    return timed(seconds, Ease::kLinear, [](Node&, float) {});
}

// With a duration of 0 the callback runs once, in the first advance after the start, and the whole
// dt is left for what follows. An empty callback is skipped.
Action call(std::function<void()> callback) {
    return timed(0, Ease::kLinear, [callback = std::move(callback)](Node&, float) {
        if (callback) callback();
    });
}

Action show() {
    return timed(0, Ease::kLinear, [](Node& node, float) { node.setVisible(true); });
}

Action hide() {
    return timed(0, Ease::kLinear, [](Node& node, float) { node.setVisible(false); });
}

Action removeSelf() {
    return timed(0, Ease::kLinear, [](Node& node, float) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> actions) {
    return std::make_shared<Sequence>(std::move(actions));
}

Action together(std::vector<Action> actions) {
    return std::make_shared<Together>(std::move(actions));
}

Action repeat(Action action, int times) {
    return std::make_shared<Repeat>(std::move(action), times);
}

Action repeatForever(Action action) {
    return std::make_shared<Repeat>(std::move(action), std::nullopt);
}

}  // namespace engine::act
