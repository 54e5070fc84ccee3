/*
 * Gives enumeration members their texts, by position in a list for most enumerations and by a
 * switch for the advertising positions. The lists rely on the order of the members in the header,
 * so a member added, moved or removed there needs the same change here, or the members after it
 * get their neighbours' texts.
 */
#include "core/Definitions.h"

namespace glyphora {
namespace {

/// The names stand in the order of the enumeration's members.
template <class Enum, std::size_t N>
std::string_view pick(Enum member, const std::string_view (&names)[N]) {
    // The member's value is the index, so the enumeration must count from 0 without gaps and have
    // a text for each member. One that starts at 1, such as kCostCoinType, would not fit.
    return names[static_cast<std::size_t>(member)];
}

}  // namespace

std::string_view nameOf(kType::kSession session) {
    // The list is a temporary that is gone after this statement, but the returned view points at a
    // string literal, which lasts as long as the program.
    return pick(session, {"kNone", "kDebug", "kSplash", "kMain", "kGaming", "kCalendar"});
}

std::string_view nameOf(kType::kMode mode) {
    return pick(mode, {"kNone", "kNormal", "kChallenge"});
}

std::string_view nameOf(kType::kMoment moment) {
    return pick(moment, {"kNone", "kGame", "kEnd"});
}

std::string_view nameOf(kType::kProtoHead head) {
    return pick(head, {"AdInsertShow", "AdVideo", "AddCoin", "BuyTheme", "ClickNotify", "CostCoin",
                       "EndChallengeSection", "EndSection", "Evaluate", "ExtraWord", "Hint", "Login", "Reg",
                       "SearchWord", "SelectTheme", "Start", "StartSection", "SuperHint"});
}

std::string_view keyOf(kType::kFinance finance) {
    return pick(finance, {"coin", "star"});
}

std::string_view keyOf(kType::kADSPosition position) {
    using enum kType::kADSPosition;
    // Many texts differ from the member's name, as "signDay" does, so each is spelled out beside
    // its member and the order does not matter. Without a default label, compilers that warn about
    // unhandled members can point out a new one.
    switch (position) {
        case clearLevelChallenge: return "challengeSection";
        case clearLevelNormal: return "normalSection";
        case clearLevelNormal4G: return "normalSection4G";
        case clearLevelNormalWIFI: return "normalSectionWIFI";
        case dailyBonusLevel: return "signDay";
        case errorBlind: return "errorBlind";
        case errorCountSwitch: return "errorCountSwitch";
        case interstitialLevelThreshold: return "normalSectionSwitch";
        case kaipingSwitch: return "kaipingSwitch";
        case returnGameSwitch: return "returnGameSwitch";
        case splashAds: return "splashAds";
        case switchNotification: return "settingNotify";
        case rewardVideoChannel: return "videoAd";
        case rewardVideoOverLevel: return "rewardVideoOverLevel";
        case rewardVideoTimes: return "rewardVideoTimes";
        case searchWord: return "searchWord";
        case selectLevel: return "settingChapter";
        case selectTheme: return "themeCut";
        case showBannerSection: return "bannerSection";
        case showBannerSection4G: return "bannerSection4G";
        case showBannerSectionWIFI: return "bannerSectionWIFI";
        case shuffleCount: return "shuffle";
        case switchMusic: return "settingMusic";
        case switchSound: return "settingSound";
    }
    // Reached only by a value that is no member; the result is then empty.
    return {};
}

}  // namespace glyphora
