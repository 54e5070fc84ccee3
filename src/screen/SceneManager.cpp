/*
 * Drives session changes from the engine's frame callback. A request only stores the target and
 * its arguments; the next frame opens the loading layer and readies the target's creator. Each
 * later frame runs one creation step until 100 is reported, and then the old layers and the
 * loading layer go. A creator has to be added before its session is entered, since the lookup with
 * `at` throws for an unknown kind.
 */
#include "screen/SceneManager.h"

#include <utility>

#include "core/BuildSettings.h"
#include "platform/Canvas.h"
#include "platform/Diagnostics.h"
#include "platform/Services.h"
#include "screen/UIManager.h"

namespace glyphora {
namespace {

/// Hands on the Back key, and ignores it for a moment when the handler says so.
class BackKeyListener : public engine::Node {
public:
    explicit BackKeyListener(std::function<bool()> handler) : _funcHandler(std::move(handler)) {}

private:
    static constexpr float kRestSeconds = 0.6f;

    void onKeyReleased(platform::Key key) override {
        // The delay counts as an action, so a Back key released within 0.6 seconds of one that
        // asked for a rest never reaches the handler.
        if (key == platform::Key::kBack && !hasActions() && _funcHandler())
            runAction(act::delay(kRestSeconds));
    }

    std::function<bool()> _funcHandler;
};

}  // namespace

SceneManager::SceneManager() {
    getScene().add<BackKeyListener>([this] { return onBackKey(); });
    engine::Director::getInstance().setFrameCallback([this](float dt) { update(dt); });
}

SceneManager::~SceneManager() {
    engine::Director::getInstance().setFrameCallback(nullptr);
}

void SceneManager::addSessionCreator(kType::kSession kind, std::unique_ptr<SessionCreator> creator) {
    _tSessionCreator[kind] = std::move(creator);
}

void SceneManager::gotoSession(kType::kSession kind, const ChapterSectionIDs& args) {
    _kCurSession = kind;
    _tPendingArgs = args;
}

void SceneManager::update(float dt) {
    // Tested before the switch, so the loading layer opens in one frame and the first step runs in
    // the next. A pending request stops further steps of the session that it replaces.
    if (_pLoadingLayer && !_tPendingArgs) runCreationStep();
    if (_tPendingArgs) procChangingToTargetSession();
    uiManager().update(dt);
}

void SceneManager::runCreationStep() {
    _fPercent = _pCreator->executeCreateOperation();
    if (_fPercent < 100) return;
    for (const Handle<Layer>& layer : std::exchange(_tLayersReadyToRemove, {})) {
        if (layer) layer->removeFromParent();
    }
    uiManager().removeLayerByName(screens::LoadingLayer);
    // For the console only: the line is long, and the on-screen log has no room for it.
    platform::services().diagnostics.print(platform::services().canvas.getCachedTextureInfo());
}

void SceneManager::procChangingToTargetSession() {
    engine::Director& director = engine::Director::getInstance();
    director.setTimeScale(1);
    director.setAnimationInterval(buildSettings().ANIMATION_INTERVAL);

    // Taken before the new loading layer opens, which must not be among the old ones. After an
    // interrupted switch the list also holds the layers of the half-built session.
    _tLayersReadyToRemove = uiManager().getLayers();
    if (_pCreator) _pCreator->clearCache();
    _pCreator = _tSessionCreator.at(_kCurSession).get();
    _pCreator->setArgs(*std::exchange(_tPendingArgs, std::nullopt));
    _fPercent = 0;
    _pLoadingLayer = uiManager().showLayerByName(screens::LoadingLayer);
}

bool SceneManager::onBackKey() {
    return _pCreator && _tSessionCreator.at(_kCurSession)->onBackKey();
}

}  // namespace glyphora
