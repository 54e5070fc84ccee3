#include "online/OnlineServices.h"

#include "online/RemoteSwitch.h"

namespace glyphora {

void OnlineServices::start() {
    _tCodec.registProtobuf();
    _tEventLog.postStart();
    requestRemoteSwitch();
}

}  // namespace glyphora
