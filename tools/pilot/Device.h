#pragma once

#include <memory>
#include <optional>

#include "host/SdlCanvas.h"
#include "pilot/ManualClock.h"
#include "pilot/RecordingAudio.h"
#include "pilot/RecordingDiagnostics.h"
#include "pilot/ScriptedBridge.h"
#include "platform/Services.h"
#include "platform/Store.h"

namespace pilot {

struct DeviceOptions {
    std::string profile;    ///< The player's folder. It is made when missing.
    std::string resources;  ///< Empty for the build's own.
    host::DeviceModel model;
    std::uint64_t seed = 1;
    std::optional<std::int64_t> time;  ///< The present when not given.
    bool echoDiagnostics = false;
};

/// Where the build leaves the finished resources.
std::string builtResources();

/// A device without a display. The store, canvas, fonts, HTTP client and downloader are the real ones;
/// the clock, audio, diagnostics and bridge are stand-ins that a test sets and reads. It must outlive the
/// game that runs on it, and only what that game has committed to the store outlives the device.
class Device {
public:
    /// Throws `host::HostError` when the profile cannot be used.
    explicit Device(const DeviceOptions& options);
    ~Device();

    /// For `platform::ActiveServices`.
    platform::Services services();

    /// Moves the clock and the bridge on by one frame.
    void advance(float dt);
    /// Whether a request or download is under way, which only real time brings to an end.
    bool isWaitingForNetwork() const;

    ManualClock& clock();
    RecordingAudio& audio();
    RecordingDiagnostics& diagnostics();
    ScriptedBridge& bridge();
    platform::Store& store();
    host::SdlCanvas& canvas();
    std::string downloadFolder() const;
    const std::string& resourceFolder() const;

private:
    struct Components;

    std::unique_ptr<Components> _pComponents;
};

}  // namespace pilot
