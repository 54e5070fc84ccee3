#pragma once

#include "host/ChildProcess.h"
#include "host/SimulatedBridge.h"
#include "platform/Diagnostics.h"

namespace host {

/// The phone's services as far as a desktop has them. Pages open in the browser and pictures come from the
/// file chooser. Advertising, analytics and notifications only leave a diagnostic line, and the social
/// login fails, having no provider.
class DesktopBridge : public SimulatedBridge {
public:
    DesktopBridge(const DeviceModel& model, std::string downloadFolder, std::string deviceID,
                  platform::Canvas& canvas, platform::Diagnostics& diagnostics);
    ~DesktopBridge() override;

    /// Looks after the programs that were started. Once a frame.
    void poll();
    /// A file dropped on the window counts as picked, once a picture has been asked for.
    void pickFile(const std::string& path);
    /// Whether the game has asked for a reward video that `finishRewardVideo` has not ended yet.
    bool isShowingVideo() const;

    std::string getDeviceID() const override { return _strDeviceID; }
    cst::kNetWorkType getNetWorkTypeContent() const override { return cst::kNetWorkType::netWIFI; }
    void openURL(const std::string& url) override;
    bool getRewardVideoLoadOK(int) const override { return true; }
    void showRewardVideo(int slot) override;
    bool bannerDidLoad() const override { return false; }
    std::string getAppsflyerAdset() const override { return ""; }
    bool getNotificationOpen() const override { return true; }
    cst::LoginResult getFacebookLoginResult() const override { return cst::LoginResult::kFailed; }
    std::string getFacebookID() const override { return ""; }
    void shareFacebook(const std::string& url, const std::string& text) override;
    void showImagePicker() override;
    std::string getPickedImage() override;

private:
    void report(BridgeCall call) override;
    void openInBrowser(const std::string& url);
    void closeChooser();

    std::string _strDeviceID;
    platform::Diagnostics& _diagnostics;
    std::vector<std::unique_ptr<ChildProcess>> _tLeftRunning;
    std::unique_ptr<ChildProcess> _pChooser;
    bool _bPictureWanted = false;
    std::string _strPickedImage;
    bool _bVideoAsked = false;
};

}  // namespace host
