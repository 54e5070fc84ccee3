#pragma once

#include <memory>
#include <string>

#include "platform/Canvas.h"

namespace cst {

enum class TargetPlatform { kAndroid, kIPhone, kIPad, kDesktop };
enum class DeviceLanguage { kEnglish = 0, kOther = 1, kFrench = 2, kGerman = 4 };
enum class kNetWorkType { noNet = 0, netWIFI = 1, net4G = 4 };
enum class VideoResult { kPending = 0, kWatched = 1, kBrokenOff = 2 };
enum class LoginResult { kPending = 0, kSuccess = 1, kFailed = 2 };

/// The device's services. Every call returns at once; what takes time is polled once a frame.
class HelpFunc {
public:
    virtual ~HelpFunc() = default;

    // The device
    virtual TargetPlatform getTargetPlatform() const = 0;
    virtual DeviceLanguage getCurrentLanguage() const = 0;
    virtual std::string getDeviceID() const = 0;
    virtual kNetWorkType getNetWorkTypeContent() const = 0;
    /// The safe-area insets, in design points.
    virtual float getSafeTop() const = 0;
    virtual float getSafeBottom() const = 0;
    /// The writable folder whose files replace the packaged ones.
    virtual std::string createDownloadDir() = 0;
    virtual void openURL(const std::string& url) = 0;

    // Stored values: `decode(encode(text))` is `text`, and both are the same in every run.
    virtual void initEncodeDecodeOnMobile(bool encode) = 0;
    virtual std::string encode(const std::string& text) const = 0;
    virtual std::string decode(const std::string& text) const = 0;

    // Reward videos. Each showing starts as pending.
    virtual void LoadRewardVideo() = 0;
    virtual bool getRewardVideoLoadOK(int slot) const = 0;
    virtual void showRewardVideo(int slot) = 0;
    virtual VideoResult getRewardVideoResult() const = 0;

    // Banners and interstitials
    virtual void showADBanner() = 0;
    virtual void hideADBanner() = 0;
    virtual bool bannerDidLoad() const = 0;
    virtual void showAdsByID(int channel) = 0;
    virtual void setAdInterActived(bool active) = 0;
    virtual void setBackInAdsSwitch(int value) = 0;

    // Analytics
    virtual void trackEventCust(const std::string& name, const std::string& action, const std::string& label,
                                const std::string& value) = 0;
    virtual void trackSection(int sectionID) = 0;
    virtual void trackSectionTime(int sectionID, int seconds) = 0;
    virtual void trackCoin(const std::string& key, int number) = 0;
    virtual void trackCoinCost(int sectionID, int coins) = 0;
    virtual void trackExtraWord(int sectionID, int count) = 0;
    virtual void levelBegin(const std::string& sectionID) = 0;
    virtual void levelFinish(const std::string& sectionID) = 0;
    /// The campaign that the game was installed from, or "".
    virtual std::string getAppsflyerAdset() const = 0;

    // Notifications
    virtual bool getNotificationOpen() const = 0;
    virtual void switchNotification(bool on) = 0;
    virtual void gotoTheSetting() = 0;
    /// The notification that opened the game.
    virtual std::string getNotificationId() const = 0;

    // The social account
    virtual void loginFacebook() = 0;
    virtual LoginResult getFacebookLoginResult() const = 0;
    virtual std::string getFacebookID() const = 0;
    virtual void shareFacebook(const std::string& url, const std::string& text) = 0;

    // The player's pictures
    virtual void showImagePicker() = 0;
    /// "" until a picture is picked, then the picture as Base64 text, once.
    virtual std::string getPickedImage() = 0;
    /// Null when the text holds no picture.
    virtual std::shared_ptr<platform::Texture> textureFromBase64Image(const std::string& text) = 0;

    /// The direction from the second point to the first in degrees: 0 is up, growing clockwise.
    static float gAngleAnalyseForRotation(float x1, float y1, float x2, float y2) {
        const float degrees = __builtin_atan2f(x1 - x2, y1 - y2) * 57.29578f;
        return degrees < 0 ? degrees + 360 : degrees;
    }
};

}  // namespace cst
