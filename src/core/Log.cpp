/*
 * Sends each diagnostic line to the platform's output and, if a `LogManager` exists, on to its
 * listener, which gets the whole kept text anew each time.
 */
#include "core/Log.h"

#include "platform/Diagnostics.h"
#include "platform/Services.h"

namespace glyphora {

void cclog(std::string_view line) {
    if (line.empty()) return;
    platform::services().diagnostics.print(line);
    if (LogManager::hasInstance()) LogManager::getInstance().printScreenLog(line);
}

void LogManager::printScreenLog(std::string_view line) {
    // Lines that arrive while no listener is set are not kept.
    if (!_pListener) return;
    _tScreenDebugContent.emplace_back(line);
    // The 51st line pushes out the oldest.
    if (_tScreenDebugContent.size() > kMaxLines) _tScreenDebugContent.erase(_tScreenDebugContent.begin());

    std::string text;
    for (const std::string& kept : _tScreenDebugContent) text += '\n' + kept;
    _pListener(text);
}

}  // namespace glyphora
