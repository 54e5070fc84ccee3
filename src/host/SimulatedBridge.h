#pragma once

#include <variant>
#include <vector>

#include "platform/HelpFunc.h"

namespace host {

/// The kind of device that the game believes it runs on.
struct DeviceModel {
    cst::TargetPlatform platform = cst::TargetPlatform::kAndroid;
    cst::DeviceLanguage language = cst::DeviceLanguage::kEnglish;
    platform::Size frame{683, 1366};  ///< In pixels.
    float safeTop = 0;
    float safeBottom = 0;
};

/// A call of the bridge that would act on a phone.
struct BridgeCall {
    using Argument = std::variant<bool, int, std::string>;

    std::string name;
    std::vector<Argument> arguments;

    bool operator==(const BridgeCall&) const = default;
    /// As in `trackCoin("hint", 100)`.
    std::string text() const;
};

/// What every stand-in for a phone has in common: the model's facts, the encoding of stored values and
/// pictures, and calls that leave the machine only as a `report`. A subclass answers the polls.
class SimulatedBridge : public cst::HelpFunc {
public:
    SimulatedBridge(const DeviceModel& model, std::string downloadFolder, platform::Canvas& canvas);

    cst::TargetPlatform getTargetPlatform() const override { return _model.platform; }
    cst::DeviceLanguage getCurrentLanguage() const override { return _model.language; }
    float getSafeTop() const override { return _model.safeTop; }
    float getSafeBottom() const override { return _model.safeBottom; }
    std::string createDownloadDir() override;
    void openURL(const std::string& url) override;

    void initEncodeDecodeOnMobile(bool encode) override { _bEncoding = encode; }
    std::string encode(const std::string& text) const override;
    std::string decode(const std::string& text) const override;

    void LoadRewardVideo() override;
    void showRewardVideo(int slot) override;
    cst::VideoResult getRewardVideoResult() const override { return _kVideoResult; }
    /// Ends the video that is showing.
    void finishRewardVideo(cst::VideoResult result) { _kVideoResult = result; }

    void showADBanner() override;
    void hideADBanner() override;
    void showAdsByID(int channel) override;
    void setAdInterActived(bool active) override;
    void setBackInAdsSwitch(int value) override;

    void trackEventCust(const std::string& name, const std::string& action, const std::string& label,
                        const std::string& value) override;
    void trackSection(int sectionID) override;
    void trackSectionTime(int sectionID, int seconds) override;
    void trackCoin(const std::string& key, int number) override;
    void trackCoinCost(int sectionID, int coins) override;
    void trackExtraWord(int sectionID, int count) override;
    void levelBegin(const std::string& sectionID) override;
    void levelFinish(const std::string& sectionID) override;

    void switchNotification(bool on) override;
    void gotoTheSetting() override;
    std::string getNotificationId() const override { return "0"; }

    void loginFacebook() override;
    void shareFacebook(const std::string& url, const std::string& text) override;

    void showImagePicker() override;
    std::shared_ptr<platform::Texture> textureFromBase64Image(const std::string& text) override;

protected:
    virtual void report(BridgeCall call) = 0;
    /// The picture in a file as a picker hands it over, scaled down when large. "" when it holds none.
    static std::string pickedImageText(const std::string& path);

private:
    DeviceModel _model;
    std::string _strDownloadFolder;
    platform::Canvas& _canvas;
    bool _bEncoding = false;
    cst::VideoResult _kVideoResult = cst::VideoResult::kPending;
};

}  // namespace host
