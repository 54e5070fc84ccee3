/*
 * Keeps the tree of nodes, runs their actions and draws them. Children stay sorted by z, which
 * drawing and input both rely on. A node enters when it joins a running parent or when its parent
 * enters, and it registers with the Director only while it has something to advance. Removal marks
 * the whole branch first and hands it to the Director until the frame ends, so callbacks still
 * running on it can finish.
 */
#include "engine/Node.h"

#include <algorithm>
#include <utility>

#include "engine/Attributes.h"
#include "engine/Director.h"
#include "engine/Renderer.h"

namespace engine {
namespace {

/// Hooks may add and remove nodes, so they are run over a copy of the list.
std::vector<Node*> snapshot(const Node::Children& children) {
    std::vector<Node*> nodes;
    nodes.reserve(children.size());
    for (const auto& child : children) nodes.push_back(child.get());
    return nodes;
}

}  // namespace

Node::Node() {
    ++_nAlive;
}

Node::~Node() {
    *_pLife = {.removed = true, .destroyed = true};
    --_nAlive;
}

void Node::adopt(std::unique_ptr<Node> child, int z) {
    Node& added = *child;
    added._pParent = this;
    // The z must be set before `insert`, which sorts by it, and the child must be in the tree
    // before its `onEnter` runs. Under a parent that is not running, entering waits for the
    // parent.
    added._nZOrder = z;
    insert(std::move(child));
    if (_bRunning) added.enter();
}

void Node::insert(std::unique_ptr<Node> child) {
    // `upper_bound` puts the child after siblings of equal z: a new 0 among 0, 0, 2 becomes the
    // third.
    const auto place = std::upper_bound(_tChildren.begin(), _tChildren.end(), child->_nZOrder,
                                        [](int z, const auto& other) { return z < other->_nZOrder; });
    _tChildren.insert(place, std::move(child));
}

std::unique_ptr<Node> Node::release(Node& child) {
    // `child` must be one of this node's own children. Its parent pointer stays as it was, which
    // lets `setLocalZOrder` take it out and put it straight back.
    const auto place = std::find_if(_tChildren.begin(), _tChildren.end(),
                                    [&](const auto& own) { return own.get() == &child; });
    std::unique_ptr<Node> released = std::move(*place);
    _tChildren.erase(place);
    return released;
}

void Node::removeFromParent() {
    if (!_pParent || _pLife->removed) return;
    // Exiting comes first, so that `onExit` still finds the parent.
    exit();
    Director::getInstance().keepUntilFrameEnd(_pParent->release(*this));
    _pParent = nullptr;
}

void Node::removeAllChildren() {
    for (Node* child : snapshot(_tChildren)) child->removeFromParent();
}

void Node::enter() {
    // A child added in the parent's `onEnter` has already entered through `adopt` when the loop
    // below reaches it; this check stops a second entry.
    if (_bRunning || _pLife->removed) return;
    _bRunning = true;
    wake();
    onEnter();
    for (Node* child : snapshot(_tChildren)) child->enter();
}

void Node::exit() {
    if (_pLife->removed) return;
    // Marked before any hook runs, so handles are already false there and a nested removal does
    // nothing.
    _pLife->removed = true;
    const bool wasRunning = std::exchange(_bRunning, false);
    stopAllActions();
    for (Node* child : snapshot(_tChildren)) child->exit();
    // A node that never entered gets no `onExit`.
    if (wasRunning) onExit();
}

Node* Node::find(std::string_view path) const {
    if (const auto slash = path.find('/'); slash != std::string_view::npos) {
        // Only the first A found is searched for "A/B"; if B lies below another A, the result is
        // null.
        const Node* first = find(path.substr(0, slash));
        return first ? first->find(path.substr(slash + 1)) : nullptr;
    }
    std::vector<const Node*> parents{this};
    // The list serves as a queue, level by level. It grows during the walk, hence the index.
    for (std::size_t next = 0; next < parents.size(); ++next) {
        for (const auto& child : parents[next]->_tChildren) {
            if (child->_strName == path) return child.get();
            parents.push_back(child.get());
        }
    }
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    if (z == _nZOrder) return;
    _nZOrder = z;
    if (_pParent) _pParent->insert(_pParent->release(*this));
}

bool Node::isShown() const {
    return _bVisible && (!_pParent || _pParent->isShown());
}

bool Node::isReachable() const {
    return _bVisible && (!_pParent || (_pParent->_bChildrenTouchable && _pParent->isReachable()));
}

Transform Node::getTransform() const {
    return Transform::place(_position, _fRotation, _scale,
                            {_anchor.x * _size.width, _anchor.y * _size.height});
}

Transform Node::getWorldTransform() const {
    return _pParent ? _pParent->getWorldTransform() * getTransform() : getTransform();
}

Vec2 Node::getWorldPosition() const {
    return _pParent ? _pParent->convertToWorldSpace(_position) : _position;
}

void Node::runAction(Action action, int tag) {
    _tActions.push_back(std::make_unique<RunningAction>(RunningAction{std::move(action), tag, {*this}}));
    wake();
}

void Node::runAfter(float seconds, std::function<void()> callback, int tag) {
    runAction(act::sequence({act::delay(seconds), act::call(std::move(callback))}), tag);
}

void Node::stopAllActions() {
    // Only marked here, because an action may be stopping itself from within `advance`, which
    // erases the marked ones after its loop.
    for (const auto& running : _tActions) running->run.stopped = true;
}

void Node::stopActionByTag(int tag) {
    for (const auto& running : _tActions) running->run.stopped |= running->tag == tag;
}

bool Node::hasAction(int tag) const {
    return std::any_of(_tActions.begin(), _tActions.end(),
                       [tag](const auto& running) { return running->tag == tag && !running->run.stopped; });
}

bool Node::hasActions() const {
    return std::any_of(_tActions.begin(), _tActions.end(),
                       [](const auto& running) { return !running->run.stopped; });
}

void Node::setStepping(bool stepping) {
    _bStepping = stepping;
    wake();
}

void Node::wake() {
    // Before the node runs this does nothing; `enter` calls it again for actions added earlier.
    if (_bAwake || !isBusy()) return;
    _bAwake = true;
    Director::getInstance().wake(*this);
}

void Node::advance(float dt) {
    // Actions that a callback starts wait for the next frame.
    for (std::size_t i = 0, count = _tActions.size(); i < count; ++i) {
        // The reference survives a callback that adds actions, because the vector holds pointers
        // and only these move when it grows.
        RunningAction& running = *_tActions[i];
        if (running.run.stopped) continue;
        if (!std::exchange(running.started, true)) running.action->start(*this);
        if (running.action->advance(running.run, dt)) running.run.stopped = true;
    }
    std::erase_if(_tActions, [](const auto& running) { return running->run.stopped; });
    // An action may just have removed the node, so `_bRunning` is tested again.
    if (_bStepping && _bRunning) step(dt);
}

void Node::drawChild(Node& child, Renderer& renderer, const DrawState& parent) {
    if (!child._bVisible || child._fOpacity <= 0) return;
    DrawState state = parent.tinted(child._color, child._fOpacity);
    state.additive |= child._bAdditive;
    state.transform = parent.transform * child.getTransform();
    if (const float zoom = child._fDrawZoom; zoom != 1) {
        const Vec2 middle = child._size.middle();
        // Position and pivot are both the middle, which therefore stays put: at zoom 1.2 and size
        // 100 by 40, (100, 20) goes to (110, 20).
        state.transform = state.transform * Transform::place(middle, 0, {zoom, zoom}, middle);
    }
    // The clip is upright even for a turned node: it is the rectangle around the turned content.
    if (child._bClipping) renderer.pushClip(state.transform.apply(child.getContentRect()));
    child.drawTree(renderer, state);
    if (child._bClipping) renderer.popClip();
}

void Node::drawTree(Renderer& renderer, const DrawState& state) {
    auto child = _tChildren.begin();
    for (; child != _tChildren.end() && (*child)->_nZOrder < 0; ++child) drawChild(**child, renderer, state);
    draw(renderer, state);
    for (; child != _tChildren.end(); ++child) drawChild(**child, renderer, state);
}

void Node::configure(Attributes& attributes) {
    if (auto name = attributes.text("name")) setName(*name);
    if (auto size = attributes.size("size")) setContentSize(*size);
    if (auto anchor = attributes.point("anchor")) setAnchorPoint(*anchor);
    if (auto scale = attributes.point("scale")) setScaleXY(*scale);
    if (auto degrees = attributes.number("rotation")) setRotation(*degrees);
    if (auto opacity = attributes.number("opacity")) setOpacity(*opacity);
    if (auto color = attributes.color("tint")) setColor(*color);
    if (auto visible = attributes.flag("visible")) setVisible(*visible);
    if (auto additive = attributes.flag("additive")) setAdditive(*additive);
    if (auto clipping = attributes.flag("clip")) setClipping(*clipping);
}

}  // namespace engine
