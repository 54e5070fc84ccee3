#pragma once

#include "online/EventLog.h"
#include "online/MessageChannel.h"
#include "online/MessageCodec.h"

namespace glyphora {

/// Owns the managers of this folder. Destroying it drops the requests under way and stops the heartbeat.
class OnlineServices {
public:
    ~OnlineServices();

    /// The online part of the boot: registers the schemas, posts "Start" and asks the remote switch.
    void start();

private:
    MessageCodec _tCodec;
    MessageChannel _tChannel;
    EventLog _tEventLog;
    HttpSingleton _tHttp;
};

}  // namespace glyphora
