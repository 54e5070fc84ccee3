#include "level/StuckWatch.h"

#include <fmt/core.h>

#include "core/Date.h"
#include "core/Log.h"
#include "data/Tables.h"

namespace glyphora {

bool StuckWatch::isErrorOut() {
    if (++_nComboErrorNum < valueByPlatform(tableConstant().LANG_DEATH_HELP_ERROR_TIMES)) return false;
    cclog(fmt::format("Error------{}", _nComboErrorNum));
    reset();
    return true;
}

bool StuckWatch::isTimeOut() {
    if (!_lastCorrectTime) _lastCorrectTime = deviceTime();
    const int patience = valueByPlatform(tableConstant().LANG_DEATH_HELP_TRIGGER_TIMES);
    if (deviceTime() - *_lastCorrectTime <= patience) return false;
    cclog("Timeout------");
    reset();
    return true;
}

void StuckWatch::reset() {
    _lastCorrectTime = deviceTime();
    _nComboErrorNum = 0;
}

}  // namespace glyphora
