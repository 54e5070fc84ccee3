/*
 * Boots the online part, schemas first because messages need them, and stops the heartbeat only
 * while a Director exists.
 */
#include "online/OnlineServices.h"

#include "engine/Director.h"
#include "online/AccountService.h"
#include "online/RemoteSwitch.h"

namespace glyphora {

OnlineServices::~OnlineServices() {
    if (engine::Director::hasInstance()) stopHeartBeat();
}

void OnlineServices::start() {
    _tCodec.registProtobuf();
    _tEventLog.postStart();
    requestRemoteSwitch();
}

}  // namespace glyphora
