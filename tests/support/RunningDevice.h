#pragma once

#include "core/BuildSettings.h"
#include "engine/Files.h"
#include "pilot/Device.h"

namespace support {

/// A device with all that lies below the game's managers switched on: its services, the search paths, the
/// build settings and the encoding of stored values.
class RunningDevice : public pilot::Device {
public:
    explicit RunningDevice(const pilot::DeviceOptions& options) : Device(options) {
        bridge().initEncodeDecodeOnMobile(true);
    }

private:
    platform::ActiveServices _services{services()};
    engine::Files _files{downloadFolder(), resourceFolder()};
    glyphora::BuildSettings _settings;
};

}  // namespace support
