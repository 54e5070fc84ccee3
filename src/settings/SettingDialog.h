#pragma once

#include "engine/Button.h"
#include "engine/CheckBox.h"
#include "screen/Dialog.h"

namespace glyphora {

struct ThemeInfo;

struct SettingDialogViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::CheckBox> _pCheckBoxSound = child("CheckBox_sound");
    Handle<engine::CheckBox> _pCheckBoxMusic = child("CheckBox_music");
    Handle<engine::CheckBox> _pCheckBoxNotification = child("CheckBox_notification");
    Handle<engine::Text> Text_facebook = child("Text_facebook");
    Handle<engine::Button> Button_login = child("Button_login");
    Handle<engine::Button> Button_logout = child("Button_logout");
    Handle<engine::Button> _pButtonTheme = child("Button_theme");
    Handle<engine::Node> _pThemeFlag = child("Button_theme/flag");
    Handle<engine::Text> Text_Themes = child("Button_theme/Text_Themes");
    Handle<engine::Button> _pButtonRateUs = child("Button_rate_us");
    Handle<engine::Button> Button_home = child("Button_home");
    Handle<engine::Button> _pButtonClose = child("Button_close");
    Handle<engine::Text> _pversion = child("version");
};

/// What the settings of both modes have: the three switches, the social account, the theme, the rating page,
/// the way home and the version. It waits for a login or a permission only while it is open.
class SettingDialog : public WithView<Dialog, SettingDialogViewCsb> {
public:
    /// The player has asked for notifications, which the system does not allow yet.
    bool _checkUserSetting = false;

    void update(float dt) override;

protected:
    /// The columns of a theme's row that hold the pictures of this dialog's theme button.
    struct ThemePictures {
        std::string ThemeInfo::*normal;
        std::string ThemeInfo::*pressed;
    };

    SettingDialog(const std::string& name, ThemePictures pictures);

    void initView() override;
    void initContrl() override;

    /// Calls `look` now and whenever the finger comes or goes, and `click` after a tap.
    static void onPress(engine::Button& button, std::function<void(bool pressed)> look,
                        std::function<void()> click);

private:
    void connectSwitches();
    void switchNotifications(bool on);
    void setNotificationOpen();
    void refreshThemeButtonInfo();
    void refreshAccount();
    void pollLogin();
    void goHome();

    const SheetSet _themePreviews{"ThemesItemPicsRes"};
    const ThemePictures _themePictures;
    bool _pCheckBinding = false;
};

/// The settings of a normal level, which also lead to the language, the tutorial and the level select.
class SettingDialog2 : public SettingDialog {
public:
    SettingDialog2();

private:
    void initContrl() override;
};

/// The settings of the daily challenge.
class SettingDialog3 : public SettingDialog {
public:
    SettingDialog3();
};

}  // namespace glyphora
