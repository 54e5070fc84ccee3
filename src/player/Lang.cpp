/*
 * Looks a text up by its key and, when the table lacks it, reports the key and returns it, so
 * callers need no error handling.
 */
#include "player/Lang.h"

#include "platform/Diagnostics.h"
#include "platform/Services.h"
#include "player/SaveManager.h"

namespace glyphora {

std::string lang(std::string_view key) {
    const auto& texts = tables().TableLanguage;
    const auto entry = texts.find(key);
    if (entry != texts.end()) return entry->second.in(saveManager()._strLanguageUITypeFlag);
    platform::services().diagnostics.missing("text", key);
    return std::string(key);
}

}  // namespace glyphora
