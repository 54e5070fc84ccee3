#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "platform/Singleton.h"

namespace engine {

/// Runs the one scene: its time, its input and its drawing. The design height fills the frame, and the
/// visible width follows the frame's shape. It needs `platform::services()` and `Files` for its whole life.
class Director : public platform::Singleton<Director> {
public:
    using Translator = std::function<std::string(const std::string& key)>;

    explicit Director(float designHeight);
    ~Director();

    Node& getScene() { return _scene; }
    Size getVisibleSize() const { return _visibleSize; }
    platform::InputSink& input();
    /// Whether a text field has the keyboard.
    bool isTyping() const;

    /// One frame: actions and stepping nodes, then the frame callback. Removed nodes are destroyed last.
    void tick(float dt);
    /// Draws the scene into the canvas, between the caller's `beginFrame` and `endFrame`.
    void draw();
    /// Draws another tree in the same way. Its root stands in world space.
    void draw(Node& root);
    /// Removes every node, at once. For use outside a frame.
    void clearScene();

    /// A second root, for what the device itself shows in front of the game. It is not drawn or touched with
    /// the scene, and `tickOverlay` lets time pass for it alone.
    Node& getOverlay() { return _overlay; }
    void tickOverlay(float dt);

    void setFrameCallback(std::function<void(float dt)> callback) { _funcFrame = std::move(callback); }
    void setTimeScale(float scale) { _fTimeScale = scale; }
    float getAnimationInterval() const { return _fAnimationInterval; }
    void setAnimationInterval(float seconds) { _fAnimationInterval = seconds; }

    /// Asks the host to end the program.
    void end() { _bEnded = true; }
    bool hasEnded() const { return _bEnded; }

    /// The font files behind the names "text", "title" and "button".
    void setDefaultFonts(std::string text, std::string title, std::string button);
    /// How layouts turn a text key into its text.
    void setTranslator(Translator translator) { _funcTranslate = std::move(translator); }
    std::string translate(const std::string& key) const { return _funcTranslate ? _funcTranslate(key) : key; }

private:
    friend class Node;
    struct Parts;

    void wake(Node& node) { _tAwake.push_back(&node); }
    void keepUntilFrameEnd(std::unique_ptr<Node> node) { _tRemoved.push_back(std::move(node)); }
    void endFrame();

    Size _visibleSize;
    Node _scene;
    Node _overlay;
    std::unique_ptr<Parts> _pParts;
    std::vector<Node*> _tAwake;
    Node::Children _tRemoved;
    std::function<void(float)> _funcFrame;
    Translator _funcTranslate;
    float _fTimeScale = 1;
    float _fAnimationInterval = 1.f / 60;
    bool _bEnded = false;
};

}  // namespace engine
