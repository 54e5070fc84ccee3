/*
 * Asks the servers for advertising and coin tuning and applies the replies to the running game. An
 * advertising reply goes field by field through a shape check into the stored settings, and a few
 * keys are also passed on to the platform layer or the constants. A coin reply sets the initial
 * coins, the free-hint range and the rows of two reward tables. A failed or undecodable reply
 * changes nothing.
 */
#include "online/RemoteTuning.h"

#include <fmt/core.h>

#include "core/BuildSettings.h"
#include "core/LiteralValue.h"
#include "core/Log.h"
#include "core/StoredValues.h"
#include "online/MessageChannel.h"
#include "online/MessageCodec.h"
#include "online/PlacementRules.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/SaveManager.h"

namespace glyphora {

using enum kType::kADSPosition;

namespace {

/// Leaves room for a reward video to multiply an amount.
constexpr int kMaxCoins = 100'000'000;
constexpr std::string_view kFreeHintSectionKey = "freeHitSection";

void reportSkipped(std::string_view field, std::string_view expected) {
    cclog(fmt::format("tuning value {} skipped: it is not {}", field, expected));
}

// isLevelClearDue picks a text by day, with an index up to 2, so a shorter list or a single text
// is refused. Texts beyond the third are allowed, but they have to parse as well.
bool areLevelRulesForEveryDay(const AdSettings::Value& value) {
    const auto* days = std::get_if<std::vector<std::string>>(&value);
    return days && days->size() >= kLevelRuleDays &&
           std::all_of(days->begin(), days->end(),
                       [](const std::string& text) { return parseLevelRules(text).has_value(); });
}

// Only the three settings that PlacementRules parses as lists are checked. Any other key is
// accepted with whatever value it brings.
bool isWellFormed(const AdSetting& setting) {
    if (setting.key == keyOf(clearLevelNormal)) return areLevelRulesForEveryDay(setting.value);
    if (setting.key == keyOf(clearLevelChallenge) || setting.key == keyOf(dailyBonusLevel)) {
        const auto* text = std::get_if<std::string>(&setting.value);
        return text && parseNumberList(*text);
    }
    return true;
}

void apply(const AdSetting& setting) {
    if (!isWellFormed(setting)) return reportSkipped(setting.key, "a list of the form that it needs");
    saveManager()._ADSInfo->set(setting.key, setting.value);

    const int* number = std::get_if<int>(&setting.value);
    // A text or a list is already stored at this point. The keys below have a further effect only
    // when their value is a number.
    if (!number) return;
    if (setting.key == keyOf(kaipingSwitch)) {
        setStr("kaiping", *number);
    } else if (setting.key == keyOf(returnGameSwitch) && saveManager()._strShowBannerAdState) {
        cst::helpFunc().setBackInAdsSwitch(*number);
    } else if (setting.key == kFreeHintSectionKey) {
        // The one number fills all three entries: 7 gives {7, 7, 7}.
        tableConstant().CONST_FREE_HINT_ACTIVED_SECTION_ID = {*number, *number, *number};
    }
}

// Takes an optional so that a missing entry fails the same test as a bad amount. Both ends of the
// range count: 0 and `kMaxCoins` pass.
bool isCoinAmount(std::optional<int> coins) {
    return coins && *coins >= 0 && *coins <= kMaxCoins;
}

std::optional<LiteralValue> tableOf(std::string_view field, const std::string& text) {
    std::optional<LiteralValue> value = transformStrToTable(text);
    // Nil passes as well as a table, without a report. A bare number or text is refused.
    if (value && (value->isTable() || value->isNil())) return value;
    reportSkipped(field, "a list");
    return std::nullopt;
}

void tuneInitialCoins(int coins) {
    if (!isCoinAmount(coins)) return reportSkipped("initGold", "an amount of coins");
    saveManager()._initCoinNum = coins;
}

void tuneFreeHintRange(const std::string& text) {
    const std::optional<LiteralValue> pair = tableOf("videoGold", text);
    // An empty list keeps the present range and is not reported as an error.
    if (!pair || pair->entries().empty()) return;

    const std::optional<int> min = (*pair)[1].asInt();
    const std::optional<int> max = (*pair)[2].asInt();
    // The order of the tests matters: `*min > *max` may be read only after both amounts are known
    // to exist. {10,20} is accepted, as is {10,10}, while {20,10} and a list of three are
    // reported.
    if (pair->entries().size() != 2 || !isCoinAmount(min) || !isCoinAmount(max) || *min > *max) {
        return reportSkipped("videoGold", "an ordered pair of coin amounts");
    }
    saveManager()._freeHintCoinNum = {*min, *max};
}

/// Entry i of the list replaces `coinsOf` row i.
template <class Row, class CoinsOf>
void tuneRows(std::string_view field, const std::string& text, std::vector<Row>& rows, CoinsOf coinsOf) {
    const std::optional<LiteralValue> list = tableOf(field, text);
    if (!list) return;

    std::size_t applied = 0;
    // Positions count from 1, and rowAt ends the loop with null after the last row. A position
    // without a usable amount leaves its row as it was, so a short list changes only the rows that
    // it covers.
    for (int position = 1; Row* row = rowAt(rows, position); ++position) {
        const std::optional<int> coins = (*list)[position].asInt();
        if (!isCoinAmount(coins)) continue;
        coinsOf(*row) = *coins;
        ++applied;
    }
    // Counts bad amounts and surplus entries together. With 5 rows and a list of 7 entries, one of
    // the first five negative, 4 are applied and 7 - 4 = 3 are reported.
    if (const std::size_t skipped = list->entries().size() - applied) {
        cclog(fmt::format("tuning value {}: {} of its entries skipped, with no row or no amount of coins",
                          field, skipped));
    }
}

}  // namespace

void requestADSInfo() {
    MessageChannel::getInstance().RequestConnect(
        MessageCodec::getInstance().buildADSRequest(saveManager()._nUid), requestMessageAdRequest,
        responseADSInfo, buildSettings().ADUrl);
}

void responseADSInfo(const std::optional<std::string>& reply) {
    if (!reply) return cclog("net code error = nil");
    const std::optional<AdResponse> response = MessageCodec::getInstance().decodeAdResponse(*reply);
    // Silent, because Schemas has already logged why the bytes did not decode.
    if (!response) return;
    if (response->empty()) return cclog("is empty");

    for (const AdSetting& setting : *response) apply(setting);
    // Read only after the loop, so the two lines below see the values that this reply has just
    // set, and the earlier ones where it brought none.
    const AdSettings& settings = *saveManager()._ADSInfo;
    tableConstant().CONST_FREE_HINT_CLICK_VALID_COUNT = settings.number(rewardVideoTimes);
    if (settings.number(rewardVideoOverLevel) == 0) cst::helpFunc().LoadRewardVideo();
}

void requestCoinInfo() {
    MessageChannel::getInstance().RequestConnect(MessageCodec::getInstance().buildCoinRequest(),
                                                 requestMessageCoinRequest, responseCoinInfo,
                                                 buildSettings().CoinUrl);
}

void responseCoinInfo(const std::optional<std::string>& reply) {
    if (!reply) return;
    const std::optional<GoldResponse> response = MessageCodec::getInstance().decodeGoldResponse(*reply);
    if (!response) return;

    if (response->initGold) tuneInitialCoins(*response->initGold);
    if (response->videoGold) tuneFreeHintRange(*response->videoGold);
    if (response->extraWords) {
        // The explicit `int&` is what lets tuneRows write into the row. Without it the lambda
        // would return a copy.
        tuneRows("extraWords", *response->extraWords, tables().TableExtraWordsReward,
                 [](ExtraWordsRewardInfo& step) -> int& { return step.Reward.coin; });
    }
    if (response->dailyBonus) {
        tuneRows("dailyBonus", *response->dailyBonus, tables().TableDailyBonus,
                 [](DailyBonusInfo& day) -> int& { return day.Coins; });
    }
}

}  // namespace glyphora
