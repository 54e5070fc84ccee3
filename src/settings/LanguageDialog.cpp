/*
 * Offers the languages as buttons and moves the player into the chosen one. A click marks the
 * button and closes the curtain; once that is done, the save is reloaded for the language and the
 * gaming session is asked for. The work after the curtain removes this dialog, so its callback
 * captures the language and not `this`.
 */
#include "settings/LanguageDialog.h"

#include "core/Log.h"
#include "level/GamingManager.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/SaveManager.h"
#include "screen/Curtain.h"
#include "screen/SceneManager.h"
#include "screen/UIManager.h"

namespace glyphora {
namespace {

void reloadPlayerIn(Language language) {
    SaveManager& save = saveManager();
    // The new session opens the curtain once more, and that has to look like the same curtain.
    const int curtain = save._lastRandomNum;
    save.clearCache();
    save._lastRandomNum = curtain;
    save.saveCurLanguageInfos(language);
    save.loadSavings();
}

void switchTo(Language language) {
    uiManager().removeDialogByName(screens::LanguageDialog);
    uiManager().removeDialogByName(screens::SettingDialog2);
    openCurtain();
    reloadPlayerIn(language);
    gamingManager().clearCache();
    // The level is read after the reload, so that it belongs to the new language. The call only
    // queues the switch, which begins in a later frame.
    sceneManager().gotoSession(kType::kSession::kGaming, saveManager().getLevelToResume());
    cclog("Current Language:::" + std::string(flagOf(language)));
    cst::helpFunc().trackCoin("current_language", language == Language::EN ? 0 : 1);
}

}  // namespace

void LanguageDialog::initView() {
    mark(saveManager()._strLanguageUITypeFlag);
}

void LanguageDialog::initContrl() {
    for (const Language language : kLanguages) {
        // A language without a button has a null handle and is passed over.
        if (const auto& button = view()._tButtonLanguages[language])
            button->onClick([this, language] { choose(language); });
    }
    closeOnClick(*view()._pButton_close);
    playEffect(strSoundOpenWindow);
}

void LanguageDialog::mark(Language language) {
    const Handle<engine::Button>& button = view()._tButtonLanguages[language];
    // Without a button there is no place for the marker, so it is hidden instead of staying on
    // another language.
    view()._planguage_click->setVisible(bool(button));
    if (button) view()._planguage_click->setPosition(button->getPosition());
}

void LanguageDialog::choose(Language language) {
    mark(language);
    view().play("chosen");
    closeCurtain([language] { switchTo(language); });
}

}  // namespace glyphora
