/*
 * Runs the frames of two node trees that share one list of awake nodes and one of removed nodes.
 * tick advances the awake nodes, calls the frame callback and closes with endFrame, which drops
 * idle nodes from the list before it destroys the removed ones. tickOverlay does this for the
 * overlay alone, without time scale or callback. Drawing is a separate call, with its own begin
 * and flush for each tree.
 */
#include "engine/Director.h"

#include <utility>

#include "engine/FontCache.h"
#include "engine/InputRouter.h"
#include "engine/Layouts.h"
#include "engine/ParticleEffects.h"
#include "engine/Renderer.h"
#include "engine/SkeletonData.h"
#include "engine/SpriteFrames.h"
#include "engine/TextField.h"
#include "platform/Services.h"

namespace engine {

struct Director::Parts {
    InputRouter input;
    Renderer renderer;
    SpriteFrames frames;
    FontCache fonts;
    Layouts layouts;
    ParticleEffects particles;
    Skeletons skeletons;
};

Director::Director(float designHeight) {
    platform::Canvas& canvas = platform::services().canvas;
    // A 1600 by 900 frame with a design height of 600 is about 1067 units wide.
    _visibleSize = {canvas.frameSize().width * designHeight / canvas.frameSize().height, designHeight};
    _pParts.reset(new Parts{InputRouter(_scene), Renderer(canvas, _visibleSize)});
    _scene.enter();
    _overlay.enter();
}

Director::~Director() {
    // Both trees are emptied while _pParts still exists; the endFrame inside clearScene then frees
    // the removed nodes.
    _overlay.removeAllChildren();
    clearScene();
}

platform::InputSink& Director::input() {
    return _pParts->input;
}

bool Director::isTyping() const {
    return TextField::hasFocusBelow(_scene);
}

void Director::tick(float dt) {
    dt *= _fTimeScale;
    // Nodes that wake meanwhile wait for the next frame.
    for (std::size_t i = 0, count = _tAwake.size(); i < count; ++i) {
        // An index stays good when wake makes the vector grow. A node that has stopped running is
        // skipped but stays listed until endFrame.
        if (_tAwake[i]->_bRunning) _tAwake[i]->advance(dt);
    }
    if (_funcFrame) _funcFrame(dt);
    endFrame();
}

void Director::tickOverlay(float dt) {
    // Works on a copy, since nodes that wake during advance are added to the list.
    for (Node* node : std::vector(_tAwake)) {
        const Node* root = node;
        while (root->getParent()) root = root->getParent();
        if (root == &_overlay) node->advance(dt);
    }
    endFrame();
}

void Director::endFrame() {
    // isBusy is asked of listed nodes that were removed too, so they must still be alive here and
    // are destroyed only in the next step.
    std::erase_if(_tAwake, [](Node* node) { return !(node->_bAwake = node->isBusy()); });
    // The member is emptied first, so a node handed over during the destruction lands in a fresh
    // list.
    std::exchange(_tRemoved, {}).clear();
}

void Director::draw() {
    draw(_scene);
}

void Director::draw(Node& root) {
    // Trimming can drop the glyph textures, so it comes before this pass has drawn anything with
    // them.
    _pParts->fonts.trim();
    _pParts->renderer.begin();
    Node::drawChild(root, _pParts->renderer, {});
    _pParts->renderer.flush();
}

void Director::clearScene() {
    _scene.stopAllActions();
    // An exit hook may add a node of its own.
    while (!_scene.getChildren().empty()) _scene.removeAllChildren();
    endFrame();
}

void Director::setDefaultFonts(std::string text, std::string title, std::string button) {
    _pParts->fonts.setAlias("text", std::move(text));
    _pParts->fonts.setAlias("title", std::move(title));
    _pParts->fonts.setAlias("button", std::move(button));
}

}  // namespace engine
