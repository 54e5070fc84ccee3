/*
 * Runs the title screen: it shows the figure and buttons that the saved progress allows, and turns
 * a tap into a session. A tap goes through leaveFor, which may store a theme, starts the session
 * and then asks for a login if there is a network. The level to play is chosen late, once the
 * curtain calls back, and choosing it can change the save. The career button opens a dialog
 * instead, and its red dot is refreshed when that dialog is closed by its button.
 */
#include "menus/MainLayer.h"

#include "core/BuildSettings.h"
#include "menus/WelcomeGift.h"
#include "online/AccountService.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/GameCareerManager.h"
#include "player/Library.h"
#include "player/ScreenFit.h"
#include "screen/Curtain.h"
#include "screen/SceneManager.h"
#include "screen/UIManager.h"

namespace glyphora {
namespace {

using kType::kSession;

constexpr float kSwellScale = 1.2f;
constexpr float kSwellSeconds = 0.15f;
constexpr float kSettleSeconds = 0.2f;

/// What is compared of a version: "10406" for "1.04.06".
std::string versionDigits(std::string_view version) {
    // The positions skip the dots, and those past the end of a short version are left out.
    std::string digits;
    for (const std::size_t position : {0, 2, 3, 5, 6}) {
        if (position < version.size()) digits += version[position];
    }
    return digits;
}

void recordVersion() {
    // These are compared as text, character by character, which follows the order of the versions
    // as long as both have all five digits: "10406" comes before "10410".
    if (versionDigits(saveManager()._lastAppVersion) < versionDigits(buildSettings().APPVersion)) {
        saveManager().saveAppVersion();
    }
}

/// The furthest level or, past the library's last, a hidden one.
ChapterSectionIDs takeNextLevel() {
    SaveManager& save = saveManager();
    // In hidden mode nothing new is drawn, and the level to resume is taken from the save.
    const bool needsHiddenLevel = save._strPassAllChapterSections && !save._nHiddenMode;
    // When no hidden level can be had, this falls through to the level to resume as well.
    if (const auto hidden = needsHiddenLevel ? randomHiddenLevel() : std::nullopt) {
        save.saveHiddenLevelSection(*hidden);
        save.cleanInfos(true);
        return *hidden;
    }
    return save.getLevelToResume();
}

void startGame(kSession kind) {
    if (kind == kSession::kCalendar) return gotoSessionBehindCurtain(kind);
    // Calling takeNextLevel inside the callback delays its changes to the save until then.
    closeCurtain([] { sceneManager().gotoSession(kSession::kGaming, takeNextLevel()); });
}

void leaveFor(kSession kind) {
    playEffect(strSoundButton1);
    // A start of the game stores the theme on every platform, the calendar on iOS alone. It is
    // done before the session starts.
    if (kind == kSession::kGaming || isIOSMobilePlatform()) {
        saveManager().saveCurThemeIDFormAdset(cst::helpFunc().getAppsflyerAdset());
    }
    startGame(kind);
    if (cst::helpFunc().getNetWorkTypeContent() != cst::kNetWorkType::noNet) requestLogin();
}

/// The title's buttons swell like a balloon that is poked.
void onBalloonClick(engine::Button& button, Callback handler) {
    button.addTouchEventListener([&button, handler = std::move(handler)](engine::TouchEvent event) {
        if (event == engine::TouchEvent::kEnded) handler();
        if (event != engine::TouchEvent::kBegan) return;
        playEffect(strSoundBalloonHit);
        // A quick second press would otherwise leave two scalings working on the button at once.
        button.stopAllActions();
        button.runAction(
            act::sequence({act::scaleTo(kSwellSeconds, kSwellScale), act::scaleTo(kSettleSeconds, 1)}));
    });
}

}  // namespace

void MainLayer::initView() {
    showFigure();
    view()._pSpriteLogo->setScale(getAdaptationScale());
    cst::helpFunc().hideADBanner();
    // Strictly greater: with a threshold of 20, the button is hidden at 20 and shown from 21.
    view()._pCareerNode->setVisible(saveManager()._nSectionID >
                                    tableConstant().CONST_GAME_CAREER_ACTIVED_SECTION_ID);
    refreshCareerRedTip();
    recordVersion();
    giveWelcomeGiftIfDue();
}

void MainLayer::showFigure() {
    const SaveManager& save = saveManager();
    const bool hasChallenge = isDailyChallengeOpen();
    view()._pBox->setVisible(true);
    // Exactly one of the two frames is visible, which is why both start buttons get the same
    // handler.
    view()._pFrame1->setVisible(hasChallenge);
    view()._pFrame2->setVisible(!hasChallenge);
    // The dot shows until the last challenge date equals today's number.
    view()._pSpriteRedPoint1->setVisible(save._tChallengeLastDate != Date::today().number());
}

void MainLayer::initContrl() {
    onBalloonClick(*view()._pButtonStart1, [] { leaveFor(kSession::kGaming); });
    onBalloonClick(*view()._pButtonStart2, [] { leaveFor(kSession::kGaming); });
    onBalloonClick(*view()._pButtonCalendar1, [] { leaveFor(kSession::kCalendar); });
    onBalloonClick(*view()._pButtonCareer, [this] { openCareer(); });
    view().play("born");
}

void MainLayer::onFrameEvent(FrameEventFlags flags) {
    if (flags.finish && view().isPlaying("born")) view().play("loop", true);
}

void MainLayer::refreshCareerRedTip() {
    view()._pCareerRedTip->setVisible(gameCareerManager().hasCoinUnTake());
}

void MainLayer::openCareer() {
    // The layer hands over its refresh as the dialog's close callback, so that coins taken there
    // clear the dot.
    uiManager().showDialogByName(screens::GameCareerDialog, {whileAlive([this] { refreshCareerRedTip(); })});
}

}  // namespace glyphora
