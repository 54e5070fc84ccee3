/*
 * Fills the settings dialogs from the saved state and turns taps into saves, further dialogs, web
 * pages or the way back to the main session. A Facebook login and the system's notification
 * permission are not awaited by callback: a tap sets a flag, and update() asks the platform while
 * that flag stands. The two derived dialogs hand their name and the ThemeInfo members for their
 * theme button's pictures to the shared base. SettingDialog2 also connects rows of its own before
 * it runs the shared setup.
 */
#include "settings/SettingDialog.h"

#include "core/BuildSettings.h"
#include "core/Helpers.h"
#include "level/GamingManager.h"
#include "online/Advertising.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/Lang.h"
#include "player/Library.h"
#include "player/SaveManager.h"
#include "screen/Curtain.h"
#include "screen/SceneManager.h"
#include "screen/ThemeText.h"
#include "screen/UIManager.h"
#include "settings/WebPages.h"

namespace glyphora {
namespace {

using kType::kADSPosition;

constexpr Color kPressedFlag{80, 80, 80};

/// The rows that only a normal level's settings have.
struct SettingDialog2ViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Button> _pButton_Language = child("Button_Language");
    Handle<engine::Button> _pButtonHowToPlay = child("Button_how_to_play");
    Handle<engine::Button> _pButtonChapter = child("Button_chapter");
};

void alert(AlertDialogArgs args) {
    uiManager().showDialogByName(screens::AlertDialog, std::move(args), kZorder::kNoticeLayer);
}

// `apply` runs before the ad and the click sound, so both come after the new setting is in place.
void connectSwitch(engine::CheckBox& box, kADSPosition placement, std::function<void(bool on)> apply) {
    box.onChange([placement, apply = std::move(apply)](bool on) {
        apply(on);
        showInterADS(placement);
        playEffect(strSoundButton1);
    });
}

void switchMusic(bool on) {
    saveManager().musicSwitch(on);
    AudioManager& audio = AudioManager::getInstance();
    on ? audio.playMusic() : audio.stopMusic();
}

void openThemePicker() {
    uiManager().showDialogByName(screens::ThemeSelectDialog);
    showInterADS(kADSPosition::selectTheme);
}

// Logging out means saving "0" as the account ID. The dialog needs no signal for it, because
// update() refreshes the account row anyway.
void confirmLogout() {
    alert({.content = lang("LANG_EXIT_FB_CONFIRM"),
           .okCallBack = [] { saveManager().saveFID("0"); },
           .buttonTitleText = lang("LANG_OK"),
           .cancelButtonTitleText = lang("LANG_CANCEL")});
}

void openRatingPage() {
    openPage(buildSettings().strAskUrl);
    playEffect(strSoundButton1);
}

// The first check that applies ends the function. On iOS the tap does nothing; a missing network
// or the lack of a newer version gives a notice with a single button; what is left is the offer to
// open the update page.
void checkForUpdate() {
    if (isIOSMobilePlatform()) return;
    if (cst::helpFunc().getNetWorkTypeContent() == cst::kNetWorkType::noNet)
        return alert({.content = lang("LANG_NET_ERROR"), .singleButton = true});
    if (!saveManager()._bHasNewVersion)
        return alert({.content = lang("LANG_ALREADY_NEW_VERSION"), .singleButton = true});
    alert({.content = lang("LANG_NEW_VERSION_UPDATE"),
           .okCallBack = [] { openPage(buildSettings().strAppEvaluateUrl); },
           .buttonTitleText = lang("LANG_UPDATE"),
           .cancelButtonTitleText = lang("LANG_LATER")});
}

void openTutorial() {
    // For the English library the argument keeps its default page list.
    HowToPlayDialogArgs args;
    // Page 7 is about the dictionary, which only the English library has.
    if (currentLibrary() != Language::EN) args.pagesIndexes = {1, 2, 3, 4, 5, 6, 8};
    uiManager().showDialogByName(screens::HowToPlayDialog, args);
}

void openLevelSelect() {
    uiManager().showCachedDialogByName(screens::SelectDialog);
    playEffect(strSoundButton1);
}

}  // namespace

SettingDialog::SettingDialog(const std::string& name, ThemePictures pictures)
    : WithView(name), _themePictures(pictures) {
    _strPicName = "SettingDialogViewRes";
}

void SettingDialog::initView() {
    view()._pCheckBoxSound->setSelected(saveManager()._strSoundSwitch);
    view()._pCheckBoxMusic->setSelected(saveManager()._strMusicSwitch);
    view()._pCheckBoxNotification->setSelected(saveManager()._strNotificationSwitch);
    view()._pversion->setString(lang("LANG_VERSION") + buildSettings().APPVersion);
    refreshThemeButtonInfo();
    refreshAccount();
    view().play("in");
}

void SettingDialog::initContrl() {
    connectSwitches();
    view().Button_login->onClick([this] {
        // The login call returns no result here. The flag makes update() poll for one until
        // pollLogin() clears it or an account ID is saved.
        _pCheckBinding = true;
        cst::helpFunc().loginFacebook();
    });
    view().Button_logout->onClick(confirmLogout);
    view()._pButtonRateUs->onClick(openRatingPage);
    view().Button_home->onClick([this] { goHome(); });
    view()._pversion->onClick(checkForUpdate);
    closeOnClick(*view()._pButtonClose);
    playEffect(strSoundOpenWindow);
}

// The account row is refreshed before the login is polled, so an ID that pollLogin() saves appears
// with the next update.
void SettingDialog::update(float dt) {
    Dialog::update(dt);
    // Completes a switch that switchNotifications() had to leave open: once the system allows
    // notifications, the box, the saved setting and the platform are all turned on. Clearing the
    // flag keeps this from running again on the next update.
    if (_checkUserSetting && cst::helpFunc().getNotificationOpen()) {
        _checkUserSetting = false;
        setNotificationOpen();
    }
    refreshAccount();
    if (_pCheckBinding && !saveManager().hasSocialID()) pollLogin();
}

// `look(false)` has to come before the listener is built, since `look` is moved into it. While the
// finger is down or moving the button looks pressed; any other event restores the normal look, and
// a tap's end does so before `click` runs.
void SettingDialog::onPress(engine::Button& button, std::function<void(bool pressed)> look,
                            std::function<void()> click) {
    using engine::TouchEvent;
    look(false);
    button.addTouchEventListener([look = std::move(look), click = std::move(click)](TouchEvent event) {
        look(event == TouchEvent::kBegan || event == TouchEvent::kMoved);
        if (event == TouchEvent::kEnded) click();
    });
}

void SettingDialog::connectSwitches() {
    connectSwitch(*view()._pCheckBoxSound, kADSPosition::switchSound,
                  [](bool on) { saveManager().soundSwitch(on); });
    connectSwitch(*view()._pCheckBoxMusic, kADSPosition::switchMusic, switchMusic);
    connectSwitch(*view()._pCheckBoxNotification, kADSPosition::switchNotification,
                  [this](bool on) { switchNotifications(on); });
}

// Turning off takes effect at once. Turning on needs the system's permission: if it is there,
// setNotificationOpen() finishes the job; if not, the box goes back to off to match the saved
// setting, and _checkUserSetting lets update() wait while the reminder is shown.
void SettingDialog::switchNotifications(bool on) {
    if (!on) {
        saveManager().notificationSwitch(false);
        return cst::helpFunc().switchNotification(false);
    }
    if (cst::helpFunc().getNotificationOpen()) return setNotificationOpen();
    view()._pCheckBoxNotification->setSelected(false);
    _checkUserSetting = true;
    uiManager().showDialogByName(screens::NotificationReminderDialog2);
}

void SettingDialog::setNotificationOpen() {
    view()._pCheckBoxNotification->setSelected(true);
    saveManager().notificationSwitch(true);
    cst::helpFunc().switchNotification(true);
}

void SettingDialog::refreshThemeButtonInfo() {
    const ThemeInfo& theme = themeInfo(gamingManager().effectiveThemeID());
    applyTextStyle(*view().Text_Themes, theme.SelectItemFontInfo);
    view().Text_Themes->setString(forLibrary(theme.Name));

    // `_themePictures` holds pointers to ThemeInfo members, so `theme.*_themePictures.normal`
    // reads whichever column the derived class chose in its constructor. The strings are copied
    // into the lambda, which outlives this call.
    const auto look = [this, normal = theme.*_themePictures.normal,
                       down = theme.*_themePictures.pressed](bool pressed) {
        view()._pButtonTheme->setSpriteFrame(pressed ? down : normal);
        view()._pThemeFlag->setColor(pressed ? kPressedFlag : Color{});
    };
    // This also gives the button its normal picture straight away, because onPress() calls
    // `look(false)` first.
    onPress(*view()._pButtonTheme, look, openThemePicker);
}

// Exactly one of the login and logout buttons is visible after this, depending on whether an
// account ID is saved.
void SettingDialog::refreshAccount() {
    const bool loggedIn = saveManager().hasSocialID();
    view().Text_facebook->setString(loggedIn ? saveManager()._strFid : lang("LANG_SETTING_FB_STATUS"));
    view().Button_logout->setVisible(loggedIn);
    view().Button_login->setVisible(!loggedIn);
}

void SettingDialog::pollLogin() {
    const cst::LoginResult result = cst::helpFunc().getFacebookLoginResult();
    // Polling goes on for results up to and including kPending, so this relies on the order of the
    // enumerators. After a failed login nothing is saved and the login button stays available.
    _pCheckBinding = result <= cst::LoginResult::kPending;
    if (result == cst::LoginResult::kSuccess) saveManager().saveFID(cst::helpFunc().getFacebookID());
}

void SettingDialog::goHome() {
    // The lambda copies the name instead of using `this`, because it changes the session and
    // removes this very dialog.
    closeCurtain([name = getName()] {
        sceneManager().gotoSession(kType::kSession::kMain);
        uiManager().removeDialogByName(name);
    });
    playEffect(strSoundCloseWindows);
}

SettingDialog2::SettingDialog2()
    : SettingDialog("SettingDialog2",
                    {&ThemeInfo::SettingDialog2ButtonNormalRes, &ThemeInfo::SettingDialog2ButtonPressRes}) {}

void SettingDialog2::initContrl() {
    const SettingDialog2ViewCsb rows(*view()._pNode);
    const Handle<engine::Button> language = rows._pButton_Language;

    const std::string flag = "CommonRes1/" + std::string(flagOf(saveManager()._strLanguageUITypeFlag));
    // The handle and the path prefix are captured by value, since `rows` and `flag` are gone when
    // this method returns. The suffix then selects the pressed or the normal picture of the
    // current language's flag.
    onPress(
        *language,
        [language, flag](bool pressed) {
            language->setSpriteFrame(flag + (pressed ? "_press.png" : "_normal.png"));
        },
        [] { uiManager().showDialogByName(screens::LanguageDialog); });
    rows._pButtonHowToPlay->onClick(openTutorial);
    rows._pButtonChapter->onClick(openLevelSelect);
    // The base connects the shared controls, among them the close button, and plays the opening
    // sound. Leaving this call out would leave those controls dead.
    SettingDialog::initContrl();
}

SettingDialog3::SettingDialog3()
    : SettingDialog("SettingDialog3",
                    {&ThemeInfo::SettingDialog3ButtonNormalRes, &ThemeInfo::SettingDialog3ButtonPressRes}) {}

}  // namespace glyphora
