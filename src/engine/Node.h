#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "platform/Input.h"

namespace engine {

class Attributes;
class Renderer;
struct DrawState;

inline constexpr float kOpaque = 255;

/// A part of the scene. A node owns its children; every other reference to it is a `Handle`. Its own space
/// starts at the lower left of its content, y points up, and rotations are clockwise degrees. Opacity,
/// colour and visibility reach its children.
class Node {
public:
    using Children = std::vector<std::unique_ptr<Node>>;

    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree. Children are drawn by rising z, in the order of adding; those below 0 lie behind the parent.
    template <class T>
    T& addChild(std::unique_ptr<T> child, int z = 0) {
        T& added = *child;
        adopt(std::move(child), z);
        return added;
    }
    /// Makes a `T` and adds it at z 0.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }
    /// Removes the node for good: it exits, its actions stop, and it is destroyed at the end of the frame.
    void removeFromParent();
    void removeAllChildren();
    Node* getParent() const { return _pParent; }
    const Children& getChildren() const { return _tChildren; }
    /// The first descendant of that name, nearer ones first. "A/B" is the B somewhere below A.
    Node* find(std::string_view path) const;
    bool isRunning() const { return _bRunning; }

    const std::string& getName() const { return _strName; }
    void setName(std::string name) { _strName = std::move(name); }
    void setLocalZOrder(int z);

    // Place and look
    Vec2 getPosition() const { return _position; }
    void setPosition(Vec2 position) { _position = position; }
    void setPositionX(float x) { _position.x = x; }
    void setPositionY(float y) { _position.y = y; }
    /// The share of the content that sits at the position and that the node turns about. Default: the middle.
    void setAnchorPoint(Vec2 anchor) { _anchor = anchor; }
    Size getContentSize() const { return _size; }
    virtual void setContentSize(Size size) { _size = size; }
    float getScale() const { return _scale.x; }
    void setScale(float scale) { _scale = {scale, scale}; }
    Vec2 getScaleXY() const { return _scale; }
    void setScaleXY(Vec2 scale) { _scale = scale; }
    float getRotation() const { return _fRotation; }
    void setRotation(float degrees) { _fRotation = degrees; }
    /// From 0 to 255.
    float getOpacity() const { return _fOpacity; }
    void setOpacity(float opacity) { _fOpacity = opacity; }
    void setColor(Color color) { _color = color; }
    /// The node and its children add their light to what lies behind.
    void setAdditive(bool additive) { _bAdditive = additive; }
    bool isVisible() const { return _bVisible; }
    void setVisible(bool visible) { _bVisible = visible; }
    /// Visible, with all its parents.
    bool isShown() const;
    /// Children are drawn, and touched, only inside the content.
    void setClipping(bool clipping) { _bClipping = clipping; }

    // Spaces. The world is the visible area, in design points from its lower left.
    Transform getTransform() const;
    Transform getWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return getWorldTransform().apply(point); }
    Vec2 convertToNodeSpace(Vec2 point) const { return getWorldTransform().inverse().apply(point); }
    Vec2 getWorldPosition() const;
    Rect getContentRect() const { return {0, 0, _size.width, _size.height}; }
    /// In the parent's space.
    Rect getBoundingBox() const { return getTransform().apply(getContentRect()); }
    Rect getWorldBox() const { return getWorldTransform().apply(getContentRect()); }
    bool containsWorldPoint(Vec2 point) const { return getContentRect().contains(convertToNodeSpace(point)); }

    // Actions run while the node is in the scene.
    void runAction(Action action, int tag = 0);
    void runAfter(float seconds, std::function<void()> callback, int tag = 0);
    void stopAllActions();
    void stopActionByTag(int tag);
    bool hasAction(int tag) const;
    bool hasActions() const;

    /// Wraps a callback for someone else to keep: it does nothing once this node is removed.
    template <class Callback>
    auto whileAlive(Callback callback) const {
        return [life = life(), callback = std::move(callback)](auto&&... args) mutable {
            if (!life->removed) callback(std::forward<decltype(args)>(args)...);
        };
    }
    std::shared_ptr<const Life> life() const { return _pLife; }

    // Touches go to the visible nodes that have them enabled, front to back, wherever the finger is. A node
    // that claims the begin gets the rest of the touch; one that also swallows hides it from those behind.
    bool isTouchEnabled() const { return _bTouchEnabled; }
    void setTouchEnabled(bool enabled) { _bTouchEnabled = enabled; }
    void setSwallowTouches(bool swallow) { _bSwallowTouches = swallow; }
    /// While off, nothing below this node takes input, not even the rest of a touch that it had claimed.
    void setChildrenTouchable(bool touchable) { _bChildrenTouchable = touchable; }
    /// Shown, and not shut off from input by a parent.
    bool isReachable() const;

    /// Takes what a layout file says of the node. An override calls its base first.
    virtual void configure(Attributes& attributes);
    /// The node to which a layout's children of this one are added.
    virtual Node& contentHolder() { return *this; }

    static int aliveCount() { return _nAlive; }

protected:
    /// A parent enters before its children and exits after them.
    virtual void onEnter() {}
    virtual void onExit() {}

    /// Points are in world space. Returns true to claim the touch.
    virtual bool onTouchBegin(Vec2) { return false; }
    virtual void onTouchMoved(Vec2) {}
    virtual void onTouchEnded(Vec2) {}
    virtual void onTouchCancelled() {}
    /// Returns true when the wheel was used; nodes behind then see nothing of it.
    virtual bool onWheel(Vec2, float) { return false; }
    // These reach every visible node.
    virtual void onKeyReleased(platform::Key) {}
    virtual void onTextTyped(std::string_view) {}
    virtual void onAcceleration(platform::Acceleration) {}

    /// Called once a frame while the node is in the scene and `setStepping` is on.
    virtual void step(float) {}
    void setStepping(bool stepping);

    /// Draws the node's own content.
    virtual void draw(Renderer&, const DrawState&) {}
    /// Draws the node between the children behind it and those in front.
    virtual void drawTree(Renderer& renderer, const DrawState& state);
    /// Draws `child` with all below it, given its parent's state.
    static void drawChild(Node& child, Renderer& renderer, const DrawState& parent);
    /// Scales the picture about its middle without moving what can be touched.
    void setDrawZoom(float zoom) { _fDrawZoom = zoom; }

private:
    friend class Director;
    friend class InputRouter;

    struct RunningAction {
        Action action;
        int tag;
        ActionStep::Run run;
        bool started = false;
    };

    void adopt(std::unique_ptr<Node> child, int z);
    std::unique_ptr<Node> release(Node& child);
    void insert(std::unique_ptr<Node> child);
    void enter();
    void exit();
    void wake();
    bool isBusy() const { return _bRunning && (_bStepping || !_tActions.empty()); }
    void advance(float dt);

    static inline int _nAlive = 0;

    std::shared_ptr<Life> _pLife = std::make_shared<Life>();
    std::string _strName;
    Node* _pParent = nullptr;
    Children _tChildren;
    std::vector<std::unique_ptr<RunningAction>> _tActions;
    Vec2 _position;
    Vec2 _anchor{0.5f, 0.5f};
    Vec2 _scale{1, 1};
    Size _size;
    Color _color;
    float _fRotation = 0;
    float _fOpacity = kOpaque;
    float _fDrawZoom = 1;
    int _nZOrder = 0;
    bool _bVisible = true;
    bool _bAdditive = false;
    bool _bClipping = false;
    bool _bRunning = false;
    bool _bAwake = false;
    bool _bStepping = false;
    bool _bTouchEnabled = false;
    bool _bSwallowTouches = false;
    bool _bChildrenTouchable = true;
};

}  // namespace engine
