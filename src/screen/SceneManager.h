#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/Date.h"
#include "platform/Singleton.h"
#include "screen/Layer.h"
#include "screen/SessionCreator.h"

namespace glyphora {

/// Runs the game's frame: builds and switches sessions, updates the open screens and answers the Back key.
/// During a switch the old session's layers stay on the scene, and are updated, until the new one is built.
class SceneManager : public platform::Singleton<SceneManager> {
public:
    SceneManager();
    ~SceneManager();

    void addSessionCreator(kType::kSession kind, std::unique_ptr<SessionCreator> creator);
    /// The switch starts in the next frame. One asked for during another starts over from its first step.
    void gotoSession(kType::kSession kind, const ChapterSectionIDs& args = {});

    engine::Node& getScene() const { return engine::Director::getInstance().getScene(); }
    kType::kSession getCurSession() const { return _kCurSession; }
    /// From `gotoSession` until the last creation step has run.
    bool isSwitching() const { return _tPendingArgs || _pLoadingLayer; }
    /// How far the session is built.
    float getLoadingPercent() const { return _fPercent; }

    /// The servers' time when one has been reported, else the device's.
    std::int64_t getTrustedTime() const { return _nServerTime != 0 ? _nServerTime : deviceTime(); }

    /// The last time that a server reported, in seconds since the epoch; 0 until one has.
    std::int64_t _nServerTime = 0;

private:
    void update(float dt);
    void runCreationStep();
    void procChangingToTargetSession();
    bool onBackKey();

    std::map<kType::kSession, std::unique_ptr<SessionCreator>> _tSessionCreator;
    kType::kSession _kCurSession = kType::kSession::kNone;
    /// The creator of what is on the scene. It lags behind `_kCurSession` until the switch starts.
    SessionCreator* _pCreator = nullptr;
    std::optional<ChapterSectionIDs> _tPendingArgs;
    Handle<Layer> _pLoadingLayer;
    std::vector<Handle<Layer>> _tLayersReadyToRemove;
    float _fPercent = 0;
};

inline SceneManager& sceneManager() {
    return SceneManager::getInstance();
}

}  // namespace glyphora
