#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Definitions.h"
#include "data/AdSettings.h"

// What the game and its servers say to each other. res/pb holds the schemas.
namespace glyphora {

inline constexpr const char* requestMessageNameGameInfo = "com.game.wordgame.model.GameInfo";
inline constexpr const char* responseMessageNameResult = "com.game.wordgame.model.Result";
inline constexpr const char* requestMessageNameLog = "com.game.wordgame.model.LogRequest";
inline constexpr const char* responseMessageNameLog = "com.game.wordgame.model.LogResponse";
inline constexpr const char* requestMessageAdRequest = "com.ad.word.model.proto.AdRequest";
inline constexpr const char* responseMessageAdResponse = "com.ad.word.model.proto.AdResponse";
inline constexpr const char* requestMessageCoinRequest = "com.ad.word.model.proto.GoldRequest";
inline constexpr const char* responseMessageCoinResponse = "com.ad.word.model.proto.GoldResponse";

/// What the replies of the account service and of the event log have in common.
struct ReplyStatus {
    static constexpr int kSuccess = 200;

    int code = 0;
    /// Only a time that falls on a date.
    std::optional<std::int64_t> serverTime;

    bool succeeded() const { return code == kSuccess; }
};

/// The account service's reply.
struct Result : ReplyStatus {
    kType::kNetAct act = kType::kNetAct::getUid;
    /// Only an id above 0.
    std::optional<std::int64_t> uid;
    /// The newest version of the game, when the server names one.
    std::optional<std::string> version;

    bool issuesUid() const { return act == kType::kNetAct::getUid && uid; }
};

/// One field of the advertising tuning's reply.
struct AdSetting {
    std::string key;
    AdSettings::Value value;
};

/// The fields that the reply holds.
using AdResponse = std::vector<AdSetting>;

/// The coin tuning's reply. The texts are literal-table text.
struct GoldResponse {
    std::optional<int> initGold;
    std::optional<std::string> videoGold;
    std::optional<std::string> extraWords;
    std::optional<std::string> dailyBonus;
};

}  // namespace glyphora
