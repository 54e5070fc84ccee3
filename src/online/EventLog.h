#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Definitions.h"
#include "platform/Singleton.h"

namespace glyphora {

/// Where a reward video is offered. The numbers are those of the "AdVideo" line.
enum class VideoPlace { kExtraWords = 1, kFreeHint, kLevelClear, kRevive, kBackground };
enum class VideoStage { kOffered = 1, kWatched };

/// Builds and posts every line of the event log; docs/servers.md lists them. A line shows the player's state
/// at the moment of the call, and its section is the level being played unless a function says otherwise. A
/// post that fails is lost.
class EventLog : public platform::Singleton<EventLog> {
public:
    using Observer = std::function<void(const std::string& line)>;

    /// `observer` sees each line as it is posted, whether or not it arrives.
    void setObserver(Observer observer) { _funcObserver = std::move(observer); }

    /// "Start": says nothing of the player, whose state is not loaded yet.
    void postStart();
    /// "Reg"
    void postReg();
    /// "Reg" for a newly issued account, then "Login", "StartSection" with the saved section, "ClickNotify".
    void postLogin(bool registered);
    /// "StartSection", once a login has succeeded in this run. Before that it posts nothing.
    void postStartSection();
    /// "EndSection"
    void postEndSection(std::int64_t secondsPlayed);
    /// "EndChallengeSection"
    void postEndChallengeSection();

    /// "AddCoin"
    void postAddCoin(kType::kGetGoldType source, int coins);
    /// "AddCoin" for the welcome-back gift, with the normal level that was played last.
    void postWelcomeGift(int coins);
    /// "CostCoin" and "Hint". `letter` is the one revealed, if any was.
    void postHint(int price, const std::optional<std::string>& letter);
    /// "CostCoin" and "SuperHint"
    void postSuperHint(int price, const std::optional<std::string>& letter);

    /// "ExtraWord"
    void postExtraWord(const std::string& word);
    /// "SearchWord"
    void postSearchWord(const std::string& word);
    /// "SelectTheme"
    void postSelectTheme(int themeID);

    /// "AdVideo". `RewardVideo` posts these for the offers.
    void postAdVideo(VideoPlace place, VideoStage stage);
    /// "AdInsertShow"
    void postAdInsertShow(kType::kADSPosition placement);

    /// The reply handler of every post: a successful reply sets the server clock.
    static void LogResponse(const std::optional<std::string>& reply);

private:
    void postLogSingle(std::string line) { postLogMulti({std::move(line)}); }
    void postLogMulti(const std::vector<std::string>& lines);

    Observer _funcObserver;
};

inline EventLog& eventLog() {
    return EventLog::getInstance();
}

}  // namespace glyphora
