// Whatever a server answers, the game is left with values that it can use.
// An input is one byte that picks a reply handler, and then the reply.

#include "core/BuildSettings.h"
#include "engine/Director.h"
#include "fuzz/FuzzDevice.h"
#include "online/AccountService.h"
#include "online/Advertising.h"
#include "online/LevelInPlay.h"
#include "online/OnlineServices.h"
#include "online/PlacementRules.h"
#include "online/RemoteSwitch.h"
#include "online/RemoteTuning.h"
#include "player/PlayerManagers.h"
#include "screen/SceneManager.h"
#include "screen/UIManager.h"

namespace glyphora {
namespace {

// The first input byte, modulo the six entries, picks the handler: 8 % 6 = 2 runs
// EventLog::LogResponse. Reordering or adding entries changes what the inputs already collected
// mean.
constexpr void (*kHandlers[])(const std::optional<std::string>&){loginCallback,         gameDateCallback,
                                                                 EventLog::LogResponse, responseADSInfo,
                                                                 responseCoinInfo,      responseRemoteSwitch};

// Members are built in the order declared, so the device's services stand before the rest, and
// settings can be read for the director's height. They are destroyed in reverse, the device last.
struct Game : LevelInPlay {
    Game() {
        MessageCodec::getInstance().registProtobuf();
        player.save.initLanguageInfo();
        player.save.loadSavings();
        player.save.saveUID(1);
    }
    // Runs before any member is destroyed, so the scene's nodes go while ui, scene and online
    // still exist.
    ~Game() { director.clearScene(); }

    const SectionInfo* rowInPlay() const override { return &player.save.getFurthestLevel(); }

    fuzz::FuzzDevice device;
    BuildSettings settings;
    PlayerManagers player;
    engine::Director director{settings.SCREEN_FIT_SIZE_HEIGHT};
    UIManager ui{{}};
    SceneManager scene;
    OnlineServices online;
};

void checkValues(const SaveManager& save) {
    using enum kType::kADSPosition;
    fuzz::require(save._nUid > 0);
    // Time 0 falls on 31 December 1969 in zones west of Greenwich, so that day is the lowest one
    // allowed.
    fuzz::require(Date::at(sceneManager().getTrustedTime()).number() >= 19691231);
    fuzz::require(save._initCoinNum >= 0);
    fuzz::require(0 <= save._freeHintCoinNum.min && save._freeHintCoinNum.min <= save._freeHintCoinNum.max);
    for (const DailyBonusInfo& day : tables().TableDailyBonus) fuzz::require(day.Coins >= 0);
    for (const ExtraWordsRewardInfo& step : tables().TableExtraWordsReward)
        fuzz::require(step.Reward.coin >= 0);

    // The count is checked before showInterADS is tried for any placement.
    fuzz::require(save._ADSInfo->texts(clearLevelNormal).size() >= kLevelRuleDays);
    for (auto placement : {clearLevelNormal, clearLevelChallenge, dailyBonusLevel}) showInterADS(placement);
}

}  // namespace
}  // namespace glyphora

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace glyphora;
    // One game serves the whole run, so values set by one reply are still there when the next one
    // arrives.
    static Game game;
    if (size == 0) return 0;

    // A one-byte input gives the handler an empty reply, which is not the same as std::nullopt.
    kHandlers[static_cast<unsigned char>(data[0]) % std::size(kHandlers)](std::string(data + 1, size - 1));
    checkValues(game.player.save);

    // The requests that a reply sets off have no address, and fail at once.
    platform::services().http.poll();
    game.director.tick(0);
    game.device.forgetRecordings();
    return 0;
}
