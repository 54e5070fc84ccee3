/*
 * Ties the name of each screen to the class that is created for it. Application passes the
 * finished registry to the UI manager as that is built, so the list is complete before the first
 * session opens a screen. Session creators and other callers then open screens through a constant
 * in `screens` and need no header of the concrete class, which is why those headers gather here.
 */
#include "app/ScreenList.h"

#include "app/DebugLayer.h"
#include "app/GMToolLayer.h"
#include "board/DesktopLayer.h"
#include "board/EitherLookupDialog.h"
#include "challenge/AnswerPrinceNode.h"
#include "challenge/CalendarLayer.h"
#include "challenge/ContinuePlayDialog.h"
#include "challenge/HowToPlayInCalendarDialog.h"
#include "challenge/WinChallengeDialog.h"
#include "common/AlertDialog.h"
#include "common/HowToPlayDialog.h"
#include "common/LoadingLayer.h"
#include "common/SplashLayer.h"
#include "common/TranslateLayer.h"
#include "common/WaitingLayer.h"
#include "hud/DesktopUILayer.h"
#include "menus/GameCareerDialog.h"
#include "menus/MainLayer.h"
#include "menus/SelectDialog.h"
#include "menus/WelcomeLayer.h"
#include "rewards/AchievementDialog.h"
#include "rewards/DailyBonusDialog.h"
#include "rewards/DailyFreeDialog.h"
#include "rewards/ExtraWordsDetailInfoDialog.h"
#include "rewards/ExtraWordsDialog.h"
#include "rewards/FreeHintUseUpDialog.h"
#include "rewards/StimulateVedioNoteDialog.h"
#include "rewards/StuckRewardLayer.h"
#include "rewards/TigerMachineDialog.h"
#include "rewards/WinDialog.h"
#include "settings/LanguageDialog.h"
#include "settings/NotificationReminderDialog2.h"
#include "settings/RateAppDialog.h"
#include "settings/SettingDialog.h"
#include "themes/ThemeSelectDialog.h"

namespace glyphora {

// A new screen needs its header above, its constant in `screens` and a line here. The lines follow
// the ASCII order of the class names, capitals before small letters, so GMToolLayer stands before
// GameCareerDialog; keeping to it makes a duplicate easy to spot.
ScreenRegistry listScreens() {
    ScreenRegistry registry;
    registry.add<AchievementDialog>(screens::AchievementDialog);
    // The level session also looks this dialog up by name, to see whether it is open when the back
    // key is pressed.
    registry.add<AlertDialog>(screens::AlertDialog);
    registry.add<AnswerPrinceNode>(screens::AnswerPrinceNode);
    registry.add<CalendarLayer>(screens::CalendarLayer);
    registry.add<ContinuePlayDialog>(screens::ContinuePlayDialog);
    registry.add<DailyBonusDialog>(screens::DailyBonusDialog);
    registry.add<DailyFreeDialog>(screens::DailyFreeDialog);
    // Being listed opens nothing: this layer appears only when the debug session runs its steps.
    registry.add<DebugLayer>(screens::DebugLayer);
    // The level session casts this layer to Board and the next one to Controls. A class put here
    // without that interface would leave it with a null handle.
    registry.add<DesktopLayer>(screens::DesktopLayer);
    registry.add<DesktopUILayer>(screens::DesktopUILayer);
    registry.add<EitherLookupDialog>(screens::EitherLookupDialog);
    registry.add<ExtraWordsDetailInfoDialog>(screens::ExtraWordsDetailInfoDialog);
    registry.add<ExtraWordsDialog>(screens::ExtraWordsDialog);
    registry.add<FreeHintUseUpDialog>(screens::FreeHintUseUpDialog);
    // Listed whatever OPEN_GM_TOOL says; showGMToolIfOpen() tests the setting when the panel would
    // be opened.
    registry.add<GMToolLayer>(screens::GMToolLayer);
    registry.add<GameCareerDialog>(screens::GameCareerDialog);
    registry.add<HowToPlayDialog>(screens::HowToPlayDialog);
    registry.add<HowToPlayInCalendarDialog>(screens::HowToPlayInCalendarDialog);
    registry.add<LanguageDialog>(screens::LanguageDialog);
    registry.add<LoadingLayer>(screens::LoadingLayer);
    registry.add<MainLayer>(screens::MainLayer);
    registry.add<NotificationReminderDialog2>(screens::NotificationReminderDialog2);
    registry.add<RateAppDialog>(screens::RateAppDialog);
    registry.add<SelectDialog>(screens::SelectDialog);
    // This class and the next share one header but have a name each, so either can be opened by
    // itself.
    registry.add<SettingDialog2>(screens::SettingDialog2);
    registry.add<SettingDialog3>(screens::SettingDialog3);
    // The main session asks for this name to learn whether the splash is still up.
    registry.add<SplashLayer>(screens::SplashLayer);
    registry.add<StimulateVedioNoteDialog>(screens::StimulateVedioNoteDialog);
    registry.add<StuckRewardLayer>(screens::StuckRewardLayer);
    registry.add<ThemeSelectDialog>(screens::ThemeSelectDialog);
    registry.add<TigerMachineDialog>(screens::TigerMachineDialog);
    registry.add<TranslateLayer>(screens::TranslateLayer);
    registry.add<WaitingLayer>(screens::WaitingLayer);
    registry.add<WelcomeLayer>(screens::WelcomeLayer);
    registry.add<WinChallengeDialog>(screens::WinChallengeDialog);
    registry.add<WinDialog>(screens::WinDialog);
    return registry;
}

}  // namespace glyphora
