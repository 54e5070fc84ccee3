/*
 * Keeps an error count and a time, and restarts both when either passes its limit, so a yes to one
 * question also postpones the other.
 */
#include "level/StuckWatch.h"

#include <fmt/core.h>

#include "core/Date.h"
#include "core/Log.h"
#include "data/Tables.h"

namespace glyphora {

StuckWatch::StuckWatch()
    : _deathHelpTriggerTimes(valueByPlatform(tableConstant().LANG_DEATH_HELP_TRIGGER_TIMES)) {}

bool StuckWatch::isErrorOut() {
    // With a limit of 3, the third call says yes.
    if (++_nComboErrorNum < valueByPlatform(tableConstant().LANG_DEATH_HELP_ERROR_TIMES)) return false;
    cclog(fmt::format("Error------{}", _nComboErrorNum));
    reset();
    return true;
}

bool StuckWatch::isTimeOut() {
    if (!_lastCorrectTime) _lastCorrectTime = deviceTime();
    // Exactly the limit is not yet too long.
    if (deviceTime() - *_lastCorrectTime <= _deathHelpTriggerTimes) return false;
    cclog("Timeout------");
    reset();
    return true;
}

void StuckWatch::reset() {
    _lastCorrectTime = deviceTime();
    _nComboErrorNum = 0;
}

}  // namespace glyphora
