#include "pilot/Device.h"

#include <ctime>

#include "host/CurlHttp.h"
#include "host/OfflineDictionary.h"
#include "host/Profile.h"
#include "host/SdlFonts.h"
#include "host/SqliteStore.h"
#include "host/ZipDownloader.h"
#include "platform/Random.h"

namespace pilot {

std::string builtResources() {
    return GLYPHORA_RES_DIR;
}

struct Device::Components {
    DeviceOptions options;
    std::string resources = options.resources.empty() ? builtResources() : options.resources;
    ManualClock clock{options.time.value_or(std::time(nullptr))};
    platform::Random random{options.seed};
    RecordingDiagnostics diagnostics{options.echoDiagnostics};
    host::Profile profile{options.profile};
    host::SqliteStore store{profile.storeFile(), diagnostics};
    host::SdlCanvas canvas{options.model.frame, diagnostics};
    host::SdlFonts fonts;
    RecordingAudio audio;
    host::CurlHttp network;
    host::OfflineDictionary http{network, resources};
    host::ZipDownloader downloader{diagnostics};
    ScriptedBridge bridge{options.model, profile.downloadFolder(), canvas};
};

Device::Device(const DeviceOptions& options) : _pComponents(new Components{options}) {}

Device::~Device() = default;

platform::Services Device::services() {
    Components& own = *_pComponents;
    return {own.clock, own.random, own.diagnostics, own.store,      own.canvas,
            own.fonts, own.audio,  own.http,        own.downloader, own.bridge};
}

void Device::advance(float dt) {
    clock().advance(dt);
    bridge().advance(dt);
}

bool Device::isWaitingForNetwork() const {
    return _pComponents->network.isWaitingForServer() || _pComponents->downloader.isBusy();
}

ManualClock& Device::clock() {
    return _pComponents->clock;
}

RecordingAudio& Device::audio() {
    return _pComponents->audio;
}

RecordingDiagnostics& Device::diagnostics() {
    return _pComponents->diagnostics;
}

ScriptedBridge& Device::bridge() {
    return _pComponents->bridge;
}

platform::Store& Device::store() {
    return _pComponents->store;
}

host::SdlCanvas& Device::canvas() {
    return _pComponents->canvas;
}

std::string Device::downloadFolder() const {
    return _pComponents->profile.downloadFolder();
}

const std::string& Device::resourceFolder() const {
    return _pComponents->resources;
}

}  // namespace pilot
