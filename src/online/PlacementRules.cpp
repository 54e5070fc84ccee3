/*
 * Decides whether an advertising placement is due by holding the stored settings against the
 * player's progress. Depending on the placement, the test is a set of level rules for the day of
 * use, a list of numbers or a plain switch. A rule or number list that cannot be parsed makes its
 * placement not due. The two parsers are public because RemoteTuning checks incoming values with
 * them before storing any.
 */
#include "online/PlacementRules.h"

#include "core/Date.h"
#include "core/LiteralValue.h"
#include "online/LevelInPlay.h"
#include "player/SaveManager.h"

namespace glyphora {

using kType::kADSPosition;

namespace {

/// The settings hold lists without their outer braces.
std::optional<LiteralValue> parseList(const std::string& text) {
    std::optional<LiteralValue> list = transformStrToTable("{" + text + "}");
    if (list && std::ssize(list->entries()) != list->size()) return std::nullopt;
    return list;
}

std::optional<LevelRule> levelRuleOf(const LiteralValue& triple) {
    const auto lastLevel = triple[1].asInt();
    const auto modulus = triple[2].asInt();
    const int mode = triple[3].asInt().value_or(-1);
    // `!(modulus > 0)` also catches an absent modulus, since an empty optional is not greater than
    // 0. A 0 must not get through, because isLevelClearDue divides by it. A missing mode has
    // become -1 and fails here too.
    if (!lastLevel || !(modulus > 0) || (mode != 0 && mode != 1)) return std::nullopt;
    return LevelRule{*lastLevel, *modulus, mode == 0};
}

bool isLevelClearDue() {
    const SaveManager& save = saveManager();
    const std::vector<std::string> days = save._ADSInfo->texts(kADSPosition::clearLevelNormal);
    const std::size_t day = save._strThirdDayLogion ? 2 : save._strSecondDayLogion ? 1 : 0;
    const SectionInfo* level = LevelInPlay::currentRow();
    if (!level || day >= days.size()) return false;

    // The first rule that reaches the level decides, so rules belong in rising order of
    // `lastLevel`. With "{5,4,0},{7,3,1}" level 4 is due and 5 is not, then 6 is not due and 7 is.
    // Level 8 lies past the last rule and is not due.
    for (const LevelRule& rule : parseLevelRules(days[day]).value_or(std::vector<LevelRule>())) {
        if (level->Name <= rule.lastLevel) return (level->Name % rule.modulus == 0) == rule.dueOnMultiples;
    }
    return false;
}

bool isListed(kADSPosition setting, int number) {
    const auto numbers = parseNumberList(saveManager()._ADSInfo->text(setting));
    return numbers && contains(*numbers, number);
}

bool isChallengeDue() {
    const auto& history = saveManager()._tChallengeHistoryResult;
    const auto today = history.find(Date::today().number());
    return today != history.end() && isListed(kADSPosition::clearLevelChallenge, today->second);
}

}  // namespace

std::optional<std::vector<LevelRule>> parseLevelRules(const std::string& text) {
    const std::optional<LiteralValue> list = parseList(text);
    if (!list) return std::nullopt;

    std::vector<LevelRule> rules;
    for (const auto& [position, triple] : list->entries()) {
        const std::optional<LevelRule> rule = levelRuleOf(triple);
        // One malformed rule rejects the whole text, so no half-read set of rules is ever applied.
        if (!rule) return std::nullopt;
        rules.push_back(*rule);
    }
    return rules;
}

std::optional<std::vector<int>> parseNumberList(const std::string& text) {
    const std::optional<LiteralValue> list = parseList(text);
    return list ? list->asIntList() : std::nullopt;
}

bool isPlacementDue(kADSPosition placement) {
    using enum kADSPosition;
    const SaveManager& save = saveManager();
    switch (placement) {
        case clearLevelNormal: return isLevelClearDue();
        case clearLevelChallenge: return isChallengeDue();
        case dailyBonusLevel: return isListed(placement, save._nDailyBonusNum);
        case switchSound:
        case switchMusic:
        case switchNotification:
        case selectLevel:
        case searchWord:
        case selectTheme: return save._ADSInfo->number(placement) == 1;
        case splashAds: return save._kaipingAdsSwitch;
        case errorCountSwitch:
        case errorBlind: return true;
        default: return false;
    }
}

}  // namespace glyphora
