/*
 * Keeps the account's values in fields and in the stored values: the save methods write, and
 * `load` fills the fields from the same keys. A key, and for a flag its format constant, must stay
 * the same on both sides.
 */
#include "player/AccountState.h"

#include "core/BuildSettings.h"
#include "core/StoredValues.h"
#include "player/StoredFields.h"

namespace glyphora {

void AccountState::saveUID(std::int64_t uid) {
    setStr("uid", _nUid = uid);
}

void AccountState::saveFID(const std::string& fid) {
    setStr("fid", _strFid = fid);
}

void AccountState::saveAppVersion() {
    setStr("appVersion", buildSettings().APPVersion);
}

void AccountState::saveMainLayerPrinceNeedShow() {
    storeFlag("mainLayerShowPrince", kTrueFalse, _mainLayerShowPrince = true);
}

void AccountState::saveRatedAppFlag() {
    // No field mirrors this flag, so `getRatedAppFlag` reads the stored value on each call.
    storeFlag("ratedAppFlag", kYesNo, true);
}

bool AccountState::getRatedAppFlag() const {
    return readFlag("ratedAppFlag", kYesNo);
}

void AccountState::load() {
    _nUid = readLargeNumber("uid");
    _strFid = getStr("fid", "0");
    _lastAppVersion = getStr("appVersion", "1.00.00");
    _mainLayerShowPrince = readFlag("mainLayerShowPrince", kTrueFalse);
}

}  // namespace glyphora
