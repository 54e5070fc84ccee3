/*
 * Keeps the language and the three switches in step between memory and store, as the setters write
 * a field and its key together. Loading goes through the same writers, so whatever a load settles
 * on is also written back in place of a missing or unreadable text. The save suffix decides which
 * keys the per-language state is read from, so initLanguageInfo has to run before anything that
 * builds its keys with perLanguageKey.
 */
#include "player/Preferences.h"

#include "core/StoredValues.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/StoredFields.h"

namespace glyphora {
namespace {

Language deviceLanguage() {
    switch (cst::helpFunc().getCurrentLanguage()) {
        case cst::DeviceLanguage::kFrench: return Language::FR;
        case cst::DeviceLanguage::kGerman: return Language::GE;
        default: return Language::EN;
    }
}

std::optional<Language> languageOfSaveFlag(std::string_view flag) {
    for (Language language : kLanguages) {
        if (saveFlagOf(language) == flag) return language;
    }
    return std::nullopt;
}

}  // namespace

void Preferences::initLanguageInfo() {
    const auto ui = readStored("curLanguageUIType", languageOfFlag);
    const auto library = readStored("curLanguageLibType", languageOfFlag);
    const auto saves = readStored("curLanguageSaveType", languageOfSaveFlag);
    // The three always agree, so a lost one follows the others: one library's progress must not be read as
    // another's.
    const Language fallback = library.value_or(saves.value_or(ui.value_or(deviceLanguage())));
    // A text that could be read keeps its value, and the fallback fills only the gaps. With the
    // library stored as "FR" and the other two lost, all three end up French.
    _strLanguageUITypeFlag = ui.value_or(fallback);
    _strLanguageLibTypeFlag = library.value_or(fallback);
    _strLanguageSaveTypeFlag = saveFlagOf(saves.value_or(fallback));
    // Writing back at once turns the device's language into a stored choice, so changing the
    // device later does not change the game.
    storeLanguage();
}

void Preferences::saveCurLanguageInfos(Language language) {
    // The progress in memory still belongs to the former language after this, while perLanguageKey
    // already gives the new keys. Load the state again before calling a per-language saver, or the
    // old progress lands under the new language.
    _strLanguageUITypeFlag = _strLanguageLibTypeFlag = language;
    _strLanguageSaveTypeFlag = saveFlagOf(language);
    storeLanguage();
}

void Preferences::storeLanguage() const {
    setStr("curLanguageUIType", std::string(flagOf(_strLanguageUITypeFlag)));
    setStr("curLanguageLibType", std::string(flagOf(_strLanguageLibTypeFlag)));
    setStr("curLanguageSaveType", _strLanguageSaveTypeFlag);
}

void Preferences::soundSwitch(bool open) {
    storeFlag("sound", kOpenClose, _strSoundSwitch = open);
}

void Preferences::musicSwitch(bool open) {
    storeFlag("music", kOpenClose, _strMusicSwitch = open);
}

void Preferences::notificationSwitch(bool open) {
    storeFlag("notification", kOpenClose, _strNotificationSwitch = open);
}

void Preferences::load() {
    soundSwitch(readFlag("sound", kOpenClose, true));
    musicSwitch(readFlag("music", kOpenClose, true));
    notificationSwitch(readFlag("notification", kOpenClose, true));
}

}  // namespace glyphora
