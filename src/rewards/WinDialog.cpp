/*
 * Presents a cleared level, pays its reward and decides what a tap does. `showReward` shows a
 * fixed amount, pays a roll at once, or offers a package; a tap on that opens the slot machine,
 * which reports back through `payRoll` and `showVideoButton`. `_nShownCoins` keeps the amount on
 * display for the video to multiply, and `_bVideoRewardOwed` marks a multiplication that is earned
 * but not yet paid. Either the number's animation or `closeOver` settles it, whichever comes
 * first.
 */
#include "rewards/WinDialog.h"

#include <fmt/core.h>

#include "engine/Particles.h"
#include "online/AccountService.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/FinanceManager.h"
#include "player/Lang.h"
#include "player/Library.h"
#include "player/RewardRange.h"
#include "player/SaveManager.h"
#include "player/ScreenFit.h"
#include "screen/UIManager.h"

namespace glyphora {
namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kMultiplyDelaySeconds = 0.2f;
constexpr float kShrinkSeconds = 0.2f;

/// The further a player has come, the fewer clears are reported.
bool isClearReported(int levelNumber) {
    // Levels 1 to 9 are all reported, then 10, 15, 20 and so on to 45, then 50, 60, 70.
    return levelNumber < 10 || levelNumber % (levelNumber < 50 ? 5 : 10) == 0;
}

bool hasFollowUpOpen() {
    const UIManager& ui = uiManager();
    return ui.getDialogByName(screens::DailyBonusDialog) || ui.getDialogByName(screens::AchievementDialog) ||
           ui.getDialogByName(screens::TigerMachineDialog) || ui.getDialogByName(screens::RateAppDialog);
}

void credit(int coins) {
    financeManager().addValueByFinanceType(kType::kFinance::kCoin, coins);
    eventLog().postAddCoin(kType::kGetGoldType::overLevel, coins);
}

void popIn(engine::Node& node) {
    node.setVisible(true);
    node.setScale(0);
    node.runAction(act::scaleTo(kPopSeconds, 1, Ease::kBackOut));
}

}  // namespace

void WinDialog::initView() {
    // This has to be filled before the first `update`, which reads `_video` even while the button
    // is hidden.
    _video.emplace(VideoButton::Setup{.place = VideoPlace::kLevelClear,
                                      .button = view()._pButtonVedio,
                                      .spinner = view()._pSpriteVedioLoading,
                                      .title = lang("LANG_DOUBLE_GIFT"),
                                      .onWatched = [this] { multiplyRoll(); },
                                      .onClick =
                                          [this] {
                                              view()._pButtonVedio->setVisible(false);
                                              centreCoins();
                                          }});
    saveManager().savePassLevelCountIncreased();
    for (const auto& box : {view().Node_1, view()._pSpriteBox, view().levelclear_frame}) {
        box->setScale(getAdaptationScale());
    }

    const bool hasFirstReward = _pCurSectionInfo->FirstReward.has_value();
    view().levelclear_pic_03->setSpriteFrame(fmt::format(
        "WinDialogViewRes1/PJ_{}_{}.png", hasFirstReward ? "CC" : "CL", flagOf(currentLibrary())));
    playEntry(hasFirstReward ? Entry::kBorn1 : Entry::kBorn);
    if (_tArgs.result) showReward();
    showPrince(*view()._pNode_2, ChallengeState::kLivesPerDay);
}

// Called only when `result` is set. Outside hidden mode the level must then have a `FirstReward`,
// and also a `TigerRandomRange`, which is read here for a direct roll and in `openPackage` for the
// slot machine.
void WinDialog::showReward() {
    if (saveManager()._nHiddenMode) {
        // Credited with the clear.
        centreCoins();
        setCoinsNum(tableConstant().CONST_HIDDEN_LEVEL_REWARDS);
    } else if (_pCurSectionInfo->FirstReward->trigger) {
        view().levelclear_frame->setVisible(true);
        view()._pTextTip->setString(lang("LANG_TAP_TO_OPEN_THE_PACKAGE"));
    } else {
        payRoll(rollCoins(getIntelligentGoldRange(*_pCurSectionInfo->TigerRandomRange,
                                                  kType::kIntelligentCategory::kSlots)));
        showVideoButton();
    }
}

void WinDialog::initContrl() {
    ResultDialog::initContrl();
    trackClear();
    eventLog().postEndSection(_nSecondsPlayed);
    sendGameDate();
}

void WinDialog::trackClear() const {
    if (!isClearReported(_pCurSectionInfo->Name)) return;
    const std::string event = saveManager()._nHiddenMode ? "hiddenOverNormalLevel_" : "overNormalLevel_";
    cst::helpFunc().trackEventCust(event + std::to_string(_pCurSectionInfo->Name), "over", "normalMode", "1");
}

void WinDialog::update(float dt) {
    ResultDialog::update(dt);
    // A click hides the button, so while the video plays it is `isPlaying` that keeps the updates
    // coming.
    if (view()._pButtonVedio->isVisible() || _video->isPlaying()) _video->update(dt);
}

void WinDialog::payRoll(int coins) {
    setCoinsNum(coins);
    credit(coins);
}

void WinDialog::showVideoButton() {
    popIn(*view()._pButtonVedio);
}

void WinDialog::setCoinsNum(int coins) {
    _nShownCoins = coins;
    view()._pcoin_num->setString(fmt::format("+{}", coins));
    // Only the first amount makes the frame pop in. A multiplied one changes the text of a frame
    // that is already there.
    if (!view()._pSpriteCoinFrame->isVisible()) popIn(*view()._pSpriteCoinFrame);
    showSparks();
}

void WinDialog::showSparks() {
    auto& sparks = view()._pSpriteCoinFrame->add<engine::Particles>("CoinSparks.plist");
    sparks.setPosition(view()._pSpriteCoinFrame->getContentSize().middle());
    sparks.setAutoRemoveOnFinish(true);
}

void WinDialog::centreCoins() {
    const float middle = view()._pSpriteCoinFrame->getContentSize().height / 2;
    view()._pcoin_num_icon->setPositionY(middle);
    view()._pcoin_num->setPositionY(middle);
}

// The daily bonus and the rating prompt each need a particular level and a saved flag that is
// still unset, so playing the level again does not bring them back once the flag is set.
void WinDialog::onLoopStarted() {
    const SaveManager& save = saveManager();
    if (_pCurSectionInfo->ID == tableConstant().CONST_DAILYBONUS_SECTION_ID &&
        !save.isDailyBonusActivated()) {
        uiManager().showDialogByName(screens::DailyBonusDialog);
    }
    openMilestoneIfReached();
    if (_pCurSectionInfo->needAppEvaluate && !save.getRatedAppFlag()) {
        uiManager().showDialogByName(screens::RateAppDialog);
    }
}

void WinDialog::onTap(Vec2 point) {
    // While it waits for a video the button is disabled, and its touches come here.
    const engine::Button& button = *view()._pButtonVedio;
    if (!button.isVisible() || !button.containsWorldPoint(point)) goNext();
}

void WinDialog::goNext() {
    // The order of these tests matters. An open follow-up, the slot machine included, swallows the
    // tap; next comes an unopened package; only then does the dialog lead on. `openPackage` hides
    // the frame, so the tap after the slot machine goes past it.
    if (hasFollowUpOpen()) return;
    if (view().levelclear_frame->isVisible()) return openPackage();
    leadOn(kType::kADSPosition::clearLevelNormal);
}

void WinDialog::openPackage() {
    view().levelclear_frame->setVisible(false);
    view()._pTextTip->setString(lang("LANG_TAP_TO_CONTINUE"));
    // The slot machine is given the range and not an amount: it makes the roll itself and returns
    // it through `payRoll`.
    const CoinRange range = *_pCurSectionInfo->TigerRandomRange;
    uiManager().showDialogByName(
        screens::TigerMachineDialog,
        {.needShowButtonVedioOnClose = true, .randomStart = range.min, .randomFinish = range.max});
}

// The debt is noted before the animation starts, so cutting the animation short loses nothing. The
// number waits 0.2 seconds, shrinks for 0.2, changes while it has no size, and pops back.
void WinDialog::multiplyRoll() {
    _bVideoRewardOwed = true;
    view()._pcoin_num->runAction(act::sequence(
        {act::delay(kMultiplyDelaySeconds), act::scaleTo(kShrinkSeconds, 0),
         act::call([this] { payVideoReward(); }), act::scaleTo(kPopSeconds, 1, Ease::kBackOut)}));
}

void WinDialog::payVideoReward() {
    // Reading and clearing the flag in one step lets the first caller pay and makes the second do
    // nothing.
    if (!std::exchange(_bVideoRewardOwed, false)) return;
    // The roll has been credited already, so only the difference is added: with a factor of 3, a
    // roll of 40 shows +120 and credits 80. It must be saved first, as `setCoinsNum` overwrites
    // `_nShownCoins`.
    const int roll = _nShownCoins;
    setCoinsNum(roll * tableConstant().CONST_WATCH_VEDIO_COIN_TIMES_GOT_ON_SLOTS);
    credit(_nShownCoins - roll);
}

void WinDialog::closeOver() {
    // A player who leads on before the amount has turned over has earned it all the same.
    payVideoReward();
    ResultDialog::closeOver();
}

}  // namespace glyphora
