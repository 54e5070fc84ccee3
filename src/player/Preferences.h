#pragma once

#include <string>

#include "core/Language.h"

namespace glyphora {

/// The player's language and switches.
class Preferences {
public:
    Language _strLanguageUITypeFlag = Language::EN;   ///< Of the texts.
    Language _strLanguageLibTypeFlag = Language::EN;  ///< Of the levels.
    std::string _strLanguageSaveTypeFlag;  ///< The suffix of the keys that each language has for itself.

    bool _strSoundSwitch = false;
    bool _strMusicSwitch = false;
    bool _strNotificationSwitch = false;

    /// Takes the stored language. The device's language decides only at the first start.
    void initLanguageInfo();
    void saveCurLanguageInfos(Language language);

    void soundSwitch(bool open);
    void musicSwitch(bool open);
    void notificationSwitch(bool open);

protected:
    void load();

private:
    void storeLanguage() const;
};

}  // namespace glyphora
