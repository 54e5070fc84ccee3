#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "screen/Dialog.h"
#include "screen/Layer.h"
#include "screen/ScreenRegistry.h"

// The name of every screen, with the arguments that it is opened with. app/ScreenList.cpp gives each its
// class.
namespace glyphora {

using Callback = std::function<void()>;

struct TranslateLayerArgs {
    enum class Way {
        kOut,  ///< The curtain closes over the screen, and stays.
        kIn,   ///< It opens, and goes.
    };

    Way way = Way::kIn;
    Callback callBack;  ///< Runs when the animation ends.
};

struct SplashLayerArgs {
    Callback onLoaded;  ///< Runs once the saved state is loaded, before the title is entered.
};

struct AlertDialogArgs {
    std::string content;
    Callback okCallBack;
    Callback cancelCallBack;
    bool singleButton = false;
    std::optional<std::string> buttonTitleText;
    std::optional<std::string> cancelButtonTitleText;
    /// OK plays a reward video, and its callback runs only when that was watched to the end.
    bool reward = false;
};

struct WinDialogArgs {
    bool result = false;  ///< The clear has paid a reward.
};

struct TigerMachineDialogArgs {
    bool needShowButtonVedioOnClose = false;
    int randomStart = 0;
    int randomFinish = 0;
};

struct StimulateVedioNoteDialogArgs {
    enum class Type { kFreehintsVedio, kExtrawordsVedio, kCollectCoins };

    Type type = Type::kFreehintsVedio;
    bool byClick = false;  ///< Opened by the free-hint button, whose count for the level it then raises.
    std::optional<int> coin;
    Callback watchCallback;
};

struct HowToPlayDialogArgs {
    std::vector<int> pagesIndexes;  ///< Empty for all pages.
};

struct AchievementDialogArgs {
    enum class Type { kWord, kSection };

    Type type = Type::kWord;
    int id = 1;
    Callback callbackOnClose;
};

struct EitherLookupDialogArgs {
    std::vector<std::string> words;
};

struct WelcomeLayerArgs {
    int icon = 0;  ///< The coins of the gift.
};

struct GameCareerDialogArgs {
    Callback closeCallback;
};

struct ContinuePlayDialogArgs {
    Callback okCallBack;      ///< The player has paid for a revive.
    Callback cancelCallBack;  ///< The player gives up.
};

namespace screens {

// common
inline constexpr ScreenName<Layer> LoadingLayer{"LoadingLayer"};
inline constexpr ScreenName<Layer> WaitingLayer{"WaitingLayer"};
inline constexpr ScreenName<Layer, SplashLayerArgs> SplashLayer{"SplashLayer"};
inline constexpr ScreenName<Layer, TranslateLayerArgs> TranslateLayer{"TranslateLayer"};
inline constexpr ScreenName<Dialog, AlertDialogArgs> AlertDialog{"AlertDialog"};
inline constexpr ScreenName<Dialog, HowToPlayDialogArgs> HowToPlayDialog{"HowToPlayDialog"};

// board and hud
inline constexpr ScreenName<Layer> DesktopLayer{"DesktopLayer"};
inline constexpr ScreenName<Layer> DesktopUILayer{"DesktopUILayer"};
inline constexpr ScreenName<Dialog, EitherLookupDialogArgs> EitherLookupDialog{"EitherLookupDialog"};

// rewards
inline constexpr ScreenName<Dialog, WinDialogArgs> WinDialog{"WinDialog"};
inline constexpr ScreenName<Dialog, TigerMachineDialogArgs> TigerMachineDialog{"TigerMachineDialog"};
inline constexpr ScreenName<Dialog, StimulateVedioNoteDialogArgs> StimulateVedioNoteDialog{
    "StimulateVedioNoteDialog"};
inline constexpr ScreenName<Dialog, AchievementDialogArgs> AchievementDialog{"AchievementDialog"};
inline constexpr ScreenName<Dialog> ExtraWordsDialog{"ExtraWordsDialog"};
inline constexpr ScreenName<Dialog> ExtraWordsDetailInfoDialog{"ExtraWordsDetailInfoDialog"};
inline constexpr ScreenName<Dialog> StuckRewardLayer{"StuckRewardLayer"};
inline constexpr ScreenName<Dialog> FreeHintUseUpDialog{"FreeHintUseUpDialog"};
inline constexpr ScreenName<Dialog> DailyFreeDialog{"DailyFreeDialog"};
inline constexpr ScreenName<Dialog> DailyBonusDialog{"DailyBonusDialog"};

// menus
inline constexpr ScreenName<Layer> MainLayer{"MainLayer"};
inline constexpr ScreenName<Dialog, WelcomeLayerArgs> WelcomeLayer{"WelcomeLayer"};
inline constexpr ScreenName<Dialog, GameCareerDialogArgs> GameCareerDialog{"GameCareerDialog"};
inline constexpr ScreenName<Dialog> SelectDialog{"SelectDialog"};

// settings and themes
inline constexpr ScreenName<Dialog> SettingDialog2{"SettingDialog2"};
inline constexpr ScreenName<Dialog> SettingDialog3{"SettingDialog3"};
inline constexpr ScreenName<Dialog> LanguageDialog{"LanguageDialog"};
inline constexpr ScreenName<Dialog> RateAppDialog{"RateAppDialog"};
inline constexpr ScreenName<Dialog> NotificationReminderDialog2{"NotificationReminderDialog2"};
inline constexpr ScreenName<Dialog> ThemeSelectDialog{"ThemeSelectDialog"};

// challenge
inline constexpr ScreenName<Layer> CalendarLayer{"CalendarLayer"};
inline constexpr ScreenName<Dialog> WinChallengeDialog{"WinChallengeDialog"};
inline constexpr ScreenName<Dialog, ContinuePlayDialogArgs> ContinuePlayDialog{"ContinuePlayDialog"};
inline constexpr ScreenName<Dialog> HowToPlayInCalendarDialog{"HowToPlayInCalendarDialog"};

// app
inline constexpr ScreenName<Layer> GMToolLayer{"GMToolLayer"};
inline constexpr ScreenName<Layer> DebugLayer{"DebugLayer"};

}  // namespace screens
}  // namespace glyphora
