#include "online/AccountService.h"

#include <fmt/core.h>

#include "core/BuildSettings.h"
#include "core/Log.h"
#include "engine/Director.h"
#include "online/EventLog.h"
#include "online/MessageChannel.h"
#include "online/MessageCodec.h"
#include "online/RemoteTuning.h"
#include "player/SaveManager.h"
#include "screen/SceneManager.h"
#include "screen/UIManager.h"

namespace glyphora {

using kType::kNetAct;

namespace {

constexpr float kHeartBeatSeconds = 30;

void postGameInfo(const std::string& fid, kNetAct act, HttpSingleton::Callback handler) {
    MessageChannel::getInstance().RequestConnect(
        MessageCodec::getInstance().buildGameInfo(SaveManager::getInstance()._nUid, fid, act),
        requestMessageNameGameInfo, std::move(handler), buildSettings().netUrl);
}

std::optional<Result> resultOf(const HttpSingleton::Reply& reply) {
    return reply ? MessageCodec::getInstance().decodeResult(*reply) : std::nullopt;
}

void stopHeartBeat() {
    engine::Director::getInstance().getScene().stopActionByTag(nHeartBeatActionTag);
}

}  // namespace

AccountService::~AccountService() {
    if (engine::Director::hasInstance()) stopHeartBeat();
}

void AccountService::login() {
    const SaveManager& save = SaveManager::getInstance();
    postGameInfo(save._strFid, save._nUid == 0 ? kNetAct::getUid : kNetAct::sycnData,
                 [this](const HttpSingleton::Reply& reply) { loginCallback(reply); });
}

void AccountService::loginCallback(const std::optional<std::string>& reply) {
    const std::optional<Result> result = resultOf(reply);
    if (!result) return;
    if (!result->succeeded()) return cclog(fmt::format("net code error = {}", result->code));

    _bLoginReturn = true;
    if (result->issuesUid()) {
        SaveManager::getInstance().saveUID(*result->uid);
        EventLog::getInstance().postLogin(true);
    } else {
        welcomeBack(*result);
    }
    requestADSInfo();
    requestCoinInfo();
}

void AccountService::welcomeBack(const Result& result) {
    EventLog::getInstance().postLogin(false);
    heartBeat();

    SaveManager& save = SaveManager::getInstance();
    if (result.act == kNetAct::getServerData) {
        if (result.uid) save.saveUID(*result.uid);
        UIManager::getInstance().subWaitingLayerRef();
    } else if (result.act == kNetAct::sycnData && result.version && result.version != buildSettings().APPVersion) {
        save._bShowVersionTip = true;
        save._bHasNewVersion = true;
    }
}

void AccountService::heartBeat() {
    namespace act = engine::act;
    stopHeartBeat();
    engine::Director::getInstance().getScene().runAction(
        act::repeatForever(act::sequence({act::delay(kHeartBeatSeconds), act::call([this] { sendGameDate(); })})),
        nHeartBeatActionTag);
}

void AccountService::sendGameDate(kNetAct act) {
    postGameInfo("", act, gameDateCallback);
}

void AccountService::gameDateCallback(const std::optional<std::string>& reply) {
    const std::optional<Result> result = resultOf(reply);
    if (!result) return;
    if (result->serverTime) SceneManager::getInstance()._nServerTime = *result->serverTime;
    if (!result->succeeded() || !result->uid) return;

    SaveManager& save = SaveManager::getInstance();
    if (result->issuesUid() || save._nUid == 0) save.saveUID(*result->uid);
    if (result->issuesUid()) EventLog::getInstance().postReg();
}

}  // namespace glyphora
