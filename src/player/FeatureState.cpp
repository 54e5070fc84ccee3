/*
 * Remembers which controls the player has been given, with flags stored separately for each
 * language. `load` takes the flags as they were stored and does not work them out from the level
 * reached; `checkSaveAllUIActivedStateYes` does that, comparing the furthest level in
 * `saveManager()` with the thresholds of the current library. That level must therefore be loaded
 * before the check.
 */
#include "player/FeatureState.h"

#include "core/StoredValues.h"
#include "player/Library.h"
#include "player/SaveManager.h"
#include "player/StoredFields.h"

namespace glyphora {

void FeatureState::checkSaveAllUIActivedStateYes(bool reset) {
    const auto check = [&](const PerLanguage<int>& threshold, void (FeatureState::*save)(bool)) {
        // With a threshold of 5 and a furthest level of 3, a plain call changes nothing, so a
        // button given earlier stays. With `reset` the same case stores false. From level 5 on,
        // both calls store true.
        const bool reached = saveManager()._nSectionID >= forLibrary(threshold);
        if (reached || reset) (this->*save)(reached);
    };
    const Constants& constants = tableConstant();
    check(constants.CONST_EXTRA_WORD_ACTIVED_SECTION_ID, &FeatureState::saveExtraWordsActivedState);
    check(constants.CONST_HINT_ACTIVED_SECTION_ID, &FeatureState::saveHintActivedState);
    check(constants.CONST_MAGICFINGER_ACTIVED_SECTION_ID, &FeatureState::saveSuperHintState);
}

void FeatureState::saveExtraWordsActivedState(bool active) {
    storeFlag(perLanguageKey("extraWordsActivedState"), kYesNo, _strExtraWordsActivedState = active);
}

void FeatureState::saveHintActivedState(bool active) {
    storeFlag(perLanguageKey("hintActivedState"), kYesNo, _strHintActivedState = active);
}

void FeatureState::saveSuperHintState(bool active) {
    storeFlag(perLanguageKey("superhintActivedState"), kYesNo, _strSuperHintActivedState = active);
}

// This key and the one in `saveSuperHintState` differ only by a capital H and an s. They hold
// separate facts, so mixing them up would tie the button to its introduction.
void FeatureState::saveSuperHintsActivedState(bool played) {
    storeFlag(perLanguageKey("superHintsActivedState"), kYesNo, _strSuperHintsActivedState = played);
}

void FeatureState::saveFreeNodeActivedState(bool arrived) {
    storeFlag(perLanguageKey("freeNodeActivedState"), kYesNo, _strFreeNodeActivedState = arrived);
}

void FeatureState::saveMenuButtonRedPointState(bool lit) {
    storeFlag(perLanguageKey("menuButtonRedPointState"), kYesNo, lit);
}

// The red point has no field: it is read from the stored values at each call, which is why `load`
// leaves it out.
bool FeatureState::getMenuButtonRedPointState() const {
    return readFlag(perLanguageKey("menuButtonRedPointState"), kYesNo);
}

void FeatureState::saveCurHowIDAdd() {
    setStr(perLanguageKey("curHowID"), ++_nCurHowID);
}

void FeatureState::load() {
    _strExtraWordsActivedState = readFlag(perLanguageKey("extraWordsActivedState"), kYesNo);
    _strHintActivedState = readFlag(perLanguageKey("hintActivedState"), kYesNo);
    _strSuperHintActivedState = readFlag(perLanguageKey("superhintActivedState"), kYesNo);
    _strSuperHintsActivedState = readFlag(perLanguageKey("superHintsActivedState"), kYesNo);
    _strFreeNodeActivedState = readFlag(perLanguageKey("freeNodeActivedState"), kYesNo);
    // Rows are counted from 1, so a new player starts with the first row.
    _nCurHowID = readNumber(perLanguageKey("curHowID"), {.fallback = 1, .min = 1});
}

}  // namespace glyphora
