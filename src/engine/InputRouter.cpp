/*
 * Wheel, keys, text, acceleration and the start of a touch go to nodes in the reverse of drawing
 * order, over a list of handles gathered beforehand. Callbacks may therefore add or remove nodes
 * without upsetting the walk, and a removed node's handle tests false and is skipped. Nodes that
 * claim a touch's beginning are remembered, and its later phases go to them alone.
 */
#include "engine/InputRouter.h"

#include <utility>

namespace engine {

void InputRouter::touch(platform::TouchPhase phase, Vec2 point) {
    switch (phase) {
        case platform::TouchPhase::kBegan: return begin(point);
        case platform::TouchPhase::kCancelled: return cancel();
        case platform::TouchPhase::kMoved:
            for (const Handle<Node>& node : _tClaimants) {
                if (node && node->_bTouchEnabled) node->onTouchMoved(point);
            }
            return;
        case platform::TouchPhase::kEnded:
            // The claims are taken out before the callbacks run, so a cancel from within one finds
            // nothing left to cancel.
            for (const Handle<Node>& node : std::exchange(_tClaimants, {})) {
                if (!node) continue;
                // A node disabled during the touch gets no more moves, but its claim is still
                // closed, with a cancel.
                node->_bTouchEnabled ? node->onTouchEnded(point) : node->onTouchCancelled();
            }
            return;
    }
}

void InputRouter::begin(Vec2 point) {
    cancel();
    for (const Handle<Node>& node : frontToBack(point)) {
        if (!node || !node->_bTouchEnabled || !node->onTouchBegin(point)) continue;
        _tClaimants.push_back(node);
        if (node->_bSwallowTouches) return;
    }
}

void InputRouter::cancel() {
    for (const Handle<Node>& node : std::exchange(_tClaimants, {})) {
        if (node) node->onTouchCancelled();
    }
}

void InputRouter::wheel(Vec2 point, float notches) {
    for (const Handle<Node>& node : frontToBack(point)) {
        if (node && node->_bTouchEnabled && node->onWheel(point, notches)) return;
    }
}

void InputRouter::keyReleased(platform::Key key) {
    for (const Handle<Node>& node : frontToBack()) {
        if (node) node->onKeyReleased(key);
    }
}

void InputRouter::textTyped(std::string_view text) {
    for (const Handle<Node>& node : frontToBack()) {
        if (node) node->onTextTyped(text);
    }
}

void InputRouter::accelerate(platform::Acceleration acceleration) {
    for (const Handle<Node>& node : frontToBack()) {
        if (node) node->onAcceleration(acceleration);
    }
}

std::vector<Handle<Node>> InputRouter::frontToBack(std::optional<Vec2> point) const {
    std::vector<Handle<Node>> nodes;
    collect(_scene, point, nodes);
    return nodes;
}

void InputRouter::collect(Node& node, std::optional<Vec2> point, std::vector<Handle<Node>>& nodes) {
    if (!node._bVisible || (point && node._bClipping && !node.containsWorldPoint(*point))) return;
    const auto end = node._tChildren.rend();
    // Children are sorted by rising z, so z values -1, 0 and 2 give 2, 0, the node itself, then
    // -1. With untouchable children the walk starts at `end` and lists only the node.
    auto child = node._bChildrenTouchable ? node._tChildren.rbegin() : end;
    for (; child != end && (*child)->_nZOrder >= 0; ++child) collect(**child, point, nodes);
    nodes.emplace_back(node);
    for (; child != end; ++child) collect(**child, point, nodes);
}

}  // namespace engine
