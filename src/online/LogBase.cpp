/*
 * Builds the shared middle of an event-log line. Both public functions hand a set of player fields
 * to one formatter, which adds the game version, the platform codes and the device id itself. A
 * line posted before the save is loaded therefore has the same columns as a later one.
 */
#include "online/LogBase.h"

#include <fmt/core.h>

#include "core/BuildSettings.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/FinanceManager.h"
#include "player/Library.h"
#include "player/SaveManager.h"

namespace glyphora {

namespace {

/// The numbers by which the servers know a platform.
struct PlatformCodes {
    int platform = 0;
    int channel = 0;
    int frenchChannel = 0;
};

PlatformCodes platformCodes() {
    switch (cst::helpFunc().getTargetPlatform()) {
        case cst::TargetPlatform::kAndroid: return {.platform = 1, .channel = 1, .frenchChannel = 13};
        case cst::TargetPlatform::kIPhone: return {.platform = 2, .channel = 2, .frenchChannel = 23};
        case cst::TargetPlatform::kIPad: return {.platform = 3, .channel = 2, .frenchChannel = 23};
        // The desktop has no codes of its own and falls through to the zeros of an empty
        // PlatformCodes.
        case cst::TargetPlatform::kDesktop: break;
    }
    return {};
}

struct PlayerFields {
    bool playsFrench = false;
    bool hasSocialID = false;
    std::int64_t uid = 0;
    std::string fid = "0";
    int coins = 0;
    int stars = 0;
    int chapter = 0;
    int section = 0;
    int challengeChapter = 0;
    int challengeSection = 0;
};

std::string logBaseOf(const PlayerFields& player) {
    const PlatformCodes codes = platformCodes();
    // The argument order is the column order, and the channel stands before the platform: a French
    // player on Android gives "13,1", others there "1,1". `{:d}` prints the flag as 1 or 0, where
    // a plain `{}` would print true or false.
    return fmt::format(",{},{},{},{:d},{},{},{},{},{},{},{},{},{},", buildSettings().APPVersion,
                       player.playsFrench ? codes.frenchChannel : codes.channel, codes.platform,
                       player.hasSocialID, cst::helpFunc().getDeviceID(), player.uid, player.fid,
                       player.coins, player.stars, player.chapter, player.section, player.challengeChapter,
                       player.challengeSection);
}

}  // namespace

std::string getLogBase() {
    const SaveManager& save = saveManager();
    return logBaseOf({.playsFrench = currentLibrary() == Language::FR,
                      .hasSocialID = save.hasSocialID(),
                      .uid = save._nUid,
                      .fid = save._strFid,
                      .coins = financeManager().getValueByFinanceType(kType::kFinance::kCoin),
                      .stars = financeManager().getValueByFinanceType(kType::kFinance::kStar),
                      .chapter = save._nChapterID,
                      .section = save._nSectionID,
                      .challengeChapter = save._nChallengeChapterID,
                      .challengeSection = save._nChallengeSectionID});
}

std::string getStartLogBase() {
    // Reads neither save, finances nor library, so it can run before they are loaded.
    // `playsFrench` stays false, so the ordinary channel is sent even for a French player.
    return logBaseOf({});
}

}  // namespace glyphora
