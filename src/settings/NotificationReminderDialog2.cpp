/*
 * Asks the player to turn notifications on, with a picture chosen by platform and library
 * language. Agreeing opens the settings; declining clears a flag on the settings dialogs that are
 * open. Both ways close the dialog with a sound.
 */
#include "settings/NotificationReminderDialog2.h"

#include <fmt/core.h>

#include "core/AudioManager.h"
#include "core/Helpers.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/Library.h"
#include "screen/UIManager.h"
#include "settings/SettingDialog.h"

namespace glyphora {

void NotificationReminderDialog2::initView() {
    // Elsewhere the picture from the layout stays.
    if (!isMobilePlatform()) return;
    view().giftbox_001->setSpriteFrame(fmt::format("{}1/{}_{}.png", _strPicName,
                                                   isAndroidMobilePlatform() ? "Android" : "IOS",
                                                   flagOf(currentLibrary())));
}

void NotificationReminderDialog2::initContrl() {
    view().Button_sure->onClick([this] {
        cst::helpFunc().gotoTheSetting();
        closeWithSound();
    });
    view().Button_close->onClick([this] { decline(); });
    playEffect(strSoundOpenWindow);
}

void NotificationReminderDialog2::decline() {
    for (const auto name : {screens::SettingDialog2, screens::SettingDialog3}) {
        // The lookup gives null for a dialog that is not open, so either, both or neither may be
        // changed.
        if (auto* settings = uiManager().getDialogByName<SettingDialog>(name))
            settings->_checkUserSetting = false;
    }
    closeWithSound();
}

}  // namespace glyphora
