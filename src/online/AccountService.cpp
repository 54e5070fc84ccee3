/*
 * Exchanges game info messages with the server and applies the replies to the save, the run state
 * and the server clock. A login goes out through `requestLogin`; its reply either stores a new id
 * or goes to `welcomeBack`, which starts the heartbeat of repeated syncs. Sync replies go to
 * `gameDateCallback`, which is more lenient about what it accepts.
 */
#include "online/AccountService.h"

#include <fmt/core.h>

#include "core/BuildSettings.h"
#include "core/Log.h"
#include "engine/Director.h"
#include "online/EventLog.h"
#include "online/MessageChannel.h"
#include "online/MessageCodec.h"
#include "online/RemoteTuning.h"
#include "player/RunState.h"
#include "player/SaveManager.h"
#include "screen/SceneManager.h"
#include "screen/UIManager.h"

namespace glyphora {

using kType::kNetAct;

namespace {

constexpr float kHeartBeatSeconds = 30;

void postGameInfo(const std::string& fid, kNetAct act, HttpSingleton::Callback handler) {
    MessageChannel::getInstance().RequestConnect(
        MessageCodec::getInstance().buildGameInfo(saveManager()._nUid, fid, act), requestMessageNameGameInfo,
        std::move(handler), buildSettings().netUrl);
}

// Folds a failed request and an undecodable reply into one empty result, so the handlers test
// once.
std::optional<Result> resultOf(const HttpSingleton::Reply& reply) {
    return reply ? MessageCodec::getInstance().decodeResult(*reply) : std::nullopt;
}

void heartBeat() {
    namespace act = engine::act;
    // Stopping first keeps a second login from leaving two heartbeats running on the scene.
    stopHeartBeat();
    engine::Director::getInstance().getScene().runAction(
        act::repeatForever(act::sequence({act::delay(kHeartBeatSeconds), act::call([] { sendGameDate(); })})),
        nHeartBeatActionTag);
}

void welcomeBack(const Result& result) {
    eventLog().postLogin(false);
    heartBeat();

    SaveManager& save = saveManager();
    // The reply's own act decides, not the one requested, since the handler may receive the answer
    // to another message.
    if (result.act == kNetAct::getServerData) {
        if (result.uid) save.saveUID(*result.uid);
        uiManager().subWaitingLayerRef();
    } else if (result.act == kNetAct::sycnData && result.version &&
               result.version != buildSettings().APPVersion) {
        save._bShowVersionTip = true;
        save._bHasNewVersion = true;
    }
}

}  // namespace

void requestLogin() {
    const SaveManager& save = saveManager();
    // A saved id of 0 means that none has been issued yet, so the login asks for one instead of
    // syncing.
    postGameInfo(save._strFid, save._nUid == 0 ? kNetAct::getUid : kNetAct::sycnData, loginCallback);
}

void loginCallback(const std::optional<std::string>& reply) {
    const std::optional<Result> result = resultOf(reply);
    if (!result) return;
    if (!result->succeeded()) return cclog(fmt::format("net code error = {}", result->code));

    // Set before anything else is done with the reply; `postStartSection` stays silent until this
    // is true.
    runState().loginReturn = true;
    if (result->issuesUid()) {
        saveManager().saveUID(*result->uid);
        eventLog().postLogin(true);
    } else {
        welcomeBack(*result);
    }
    requestADSInfo();
    requestCoinInfo();
}

void sendGameDate(kNetAct act) {
    postGameInfo("", act, gameDateCallback);
}

void stopHeartBeat() {
    engine::Director::getInstance().getScene().stopActionByTag(nHeartBeatActionTag);
}

void gameDateCallback(const std::optional<std::string>& reply) {
    const std::optional<Result> result = resultOf(reply);
    if (!result) return;
    // Taken before the success test, so even a reply that reports an error sets the clock if it
    // carries a time.
    if (result->serverTime) sceneManager()._nServerTime = *result->serverTime;
    if (!result->succeeded() || !result->uid) return;

    SaveManager& save = saveManager();
    // A plain sync fills in a missing id but doesn't replace one that is already saved; only a
    // newly issued id does that.
    if (result->issuesUid() || save._nUid == 0) save.saveUID(*result->uid);
    if (result->issuesUid()) eventLog().postReg();
}

}  // namespace glyphora
