#pragma once

#include <array>
#include <string_view>

#include "platform/Geometry.h"

// The vocabulary that every part of the game shares.
namespace glyphora {

namespace kType {

/// The phase of the level being played.
enum class kMoment { kNone, kGame, kEnd };
enum class kMode { kNone, kNormal, kChallenge };
enum class kSession { kNone, kDebug, kSplash, kMain, kGaming, kCalendar };
enum class kFinance { kCoin, kStar };
enum class kStateMachine { kNone, kLetterStateMachine, kLineStateMachine };

namespace kState {
enum class kLetter { kNone, kAppear, kIdle, kOperate, kConnect, kError, kCorrect, kDisappear };
enum class kLine { kNone, kIdle, kOperate, kConnect };
}  // namespace kState

/// The act of an account request and of its reply.
enum class kNetAct { getUid, sycnData, getServerData, bindingFacebook, switchFacebook };

/// The heads of event-log lines.
enum class kProtoHead {
    AdInsertShow,
    AdVideo,
    AddCoin,
    BuyTheme,
    ClickNotify,
    CostCoin,
    EndChallengeSection,
    EndSection,
    Evaluate,
    ExtraWord,
    Hint,
    Login,
    Reg,
    SearchWord,
    SelectTheme,
    Start,
    StartSection,
    SuperHint,
};

/// Where coins came from, in "AddCoin" lines.
enum class kGetGoldType { spin = 2, overLevel, getWord, extraword, notifaction };
/// What coins were spent on, in "CostCoin" lines.
enum class kCostCoinType { hint = 1, buyTheme };

/// The advertising placements and settings. In tables and on the wire only their `keyOf` texts appear.
enum class kADSPosition {
    clearLevelChallenge,
    clearLevelNormal,
    clearLevelNormal4G,
    clearLevelNormalWIFI,
    dailyBonusLevel,
    errorBlind,
    errorCountSwitch,
    interstitialLevelThreshold,
    kaipingSwitch,
    returnGameSwitch,
    splashAds,
    switchNotification,
    rewardVideoChannel,
    rewardVideoOverLevel,
    rewardVideoTimes,
    searchWord,
    selectLevel,
    selectTheme,
    showBannerSection,
    showBannerSection4G,
    showBannerSectionWIFI,
    shuffleCount,
    switchMusic,
    switchSound,
};

/// Equal to the number of the challenge chapter.
enum class kChallengeDifficulty { level1 = 1, level2, level3, level4, level5 };
enum class kIntelligentCategory { kFreeHint, kSlots };

}  // namespace kType

/// "kMain"
std::string_view nameOf(kType::kSession session);
std::string_view nameOf(kType::kMode mode);
std::string_view nameOf(kType::kMoment moment);
/// "AddCoin"
std::string_view nameOf(kType::kProtoHead head);
/// "coin" or "star", which is also the key of the stored balance.
std::string_view keyOf(kType::kFinance finance);
/// "signDay" for `dailyBonusLevel`.
std::string_view keyOf(kType::kADSPosition position);

/// The drawing layers of the scene. A larger number is drawn above and gets touches first.
namespace kZorder {
inline constexpr int kNormalLayer = 1;
inline constexpr int kPrinceLayer = 1000;
inline constexpr int kNormalDialog = 10000;
inline constexpr int kSelectDialog = 20000;
inline constexpr int kEffect = 800000;
inline constexpr int kMaskLayer = 880000;
inline constexpr int kNoticeLayer = 970000;
inline constexpr int kTranslateLayer = 980000;
inline constexpr int kWaitingLayer = 990000;
inline constexpr int kScreenLog = 990000;
}  // namespace kZorder

/// The chapter of the levels that are dealt at random once a library is cleared.
inline constexpr int nHiddenLevelChapterID = -1;

/// Names a level.
struct ChapterSectionIDs {
    kType::kMode mode = kType::kMode::kNormal;
    int chapterID = 0;
    int sectionID = 0;

    bool operator==(const ChapterSectionIDs&) const = default;
    bool isHidden() const { return chapterID == nHiddenLevelChapterID; }
};

inline constexpr int nLetterScaleBigActionTag = 1001;
inline constexpr int nLetterScaleSmallActionTag = 1002;
inline constexpr int nHeartBeatActionTag = 1005;
inline constexpr int nExtraWordFlashActionTag = 1006;

inline constexpr platform::Color cNoticeColor{246, 233, 158};
inline constexpr platform::Color cBrown4{78, 78, 78, 255};

inline constexpr const char* strTitleFontName = "btansz.ttf";
inline constexpr const char* strTextFontName = "smwz.ttf";
inline constexpr const char* strButtonTextAndNumFontName = "btansz.ttf";

/// January is at 0.
inline constexpr std::array<std::string_view, 12> tStrMonth{"January",   "February", "March",    "April",
                                                            "May",       "June",     "July",     "August",
                                                            "September", "October",  "November", "December"};

}  // namespace glyphora
