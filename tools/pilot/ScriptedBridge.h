#pragma once

#include <optional>

#include "host/SimulatedBridge.h"

namespace pilot {

using host::BridgeCall;

/// What the scripted device answers. Any of it may be changed at any time.
struct Script {
    bool videoReady = true;
    cst::VideoResult videoResult = cst::VideoResult::kWatched;
    cst::kNetWorkType network = cst::kNetWorkType::netWIFI;
    bool notifications = true;
    cst::LoginResult loginResult = cst::LoginResult::kFailed;
    std::string socialId;
    std::string adset;
    std::string pickedImage;  ///< The file that the open picker hands over. It is cleared by that.
    bool bannerLoaded = false;
};

/// A phone that answers as its `script` says and keeps the calls that act.
class ScriptedBridge : public host::SimulatedBridge {
public:
    using SimulatedBridge::SimulatedBridge;

    Script script;

    /// Lets time pass: a video's result comes one second after it is shown.
    void advance(float dt);
    /// The calls since this was last asked.
    std::vector<BridgeCall> takeCalls();

    std::string getDeviceID() const override { return "pilot-device"; }
    cst::kNetWorkType getNetWorkTypeContent() const override { return script.network; }
    bool getRewardVideoLoadOK(int) const override { return script.videoReady; }
    void showRewardVideo(int slot) override;
    bool bannerDidLoad() const override { return script.bannerLoaded; }
    std::string getAppsflyerAdset() const override { return script.adset; }
    bool getNotificationOpen() const override { return script.notifications; }
    cst::LoginResult getFacebookLoginResult() const override { return script.loginResult; }
    std::string getFacebookID() const override { return script.socialId; }
    std::string getPickedImage() override;

private:
    void report(BridgeCall call) override { _tCalls.push_back(std::move(call)); }

    std::vector<BridgeCall> _tCalls;
    std::optional<double> _fVideoTime;
};

}  // namespace pilot
