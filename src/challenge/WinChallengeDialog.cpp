/*
 * Presents the outcome of a challenge level, judged by the lives left. initData() settles the
 * outcome and the number of cleared chapters, initView() shows the state before this level, and
 * update() then fills the bar up to the new state once the entry animation has given way to the
 * loop. A medal newly reached pops in when the bar arrives.
 */
#include "challenge/WinChallengeDialog.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/Log.h"
#include "online/AccountService.h"
#include "online/EventLog.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/SaveManager.h"
#include "player/ScreenFit.h"

namespace glyphora {
namespace {

constexpr float kPercentPerSecond = 20;
constexpr float kMedalPopSeconds = 0.3f;

}  // namespace

void WinChallengeDialog::initData() {
    // The base call comes first because it sets the level's row, which is read below.
    ResultDialog::initData();
    SaveManager& save = saveManager();
    _bCleared = save._tChallengeLifeValue > 0;
    // Losing in chapter 4 leaves 3 cleared, while clearing it gives 4.
    _nChaptersCleared = _pCurSectionInfo->ChapterID - (_bCleared ? 0 : 1);
    if (_bCleared) save.savePassLevelCountIncreased();
    if (_nChaptersCleared == ChallengeState::kChapterCount) save.saveChallengePassCountIncreased();
}

void WinChallengeDialog::initView() {
    view()._pNode_1->setScale(getAdaptationScale());
    const Date day = Date::fromNumber(saveManager()._tChallengeLastDate);
    view()._pTextDate->setString(fmt::format("{} {:02}", monthName(day), day.day));
    const auto& reward = _pCurSectionInfo->FirstReward;
    view()._pTextCoin->setString(fmt::format("+{}", _bCleared && reward ? reward->coin : 0));
    // After a loss this already equals the target in update(), so the bar stays still.
    view()._pLoadingBar->setPercent(chainPercent(_pCurSectionInfo->ChapterID - 1));
    cclog(fmt::format("curIndex:{} percent:{}", view()._pLoadingBar->getPercent(),
                      chainPercent(_nChaptersCleared)));
    view()._tSpriteGrades.showUpTo(medalFor(chaptersClearedOn(day)));

    playEntry(_bCleared ? Entry::kBorn : Entry::kBorn1);
    const int lives = saveManager()._tChallengeLifeValue;
    showPrince(*view()._pNode_2, lives,
               [lives] { cclog(fmt::format("updateSkeletonStandWithLife:{}", lives)); });
}

void WinChallengeDialog::initContrl() {
    ResultDialog::initContrl();
    cst::helpFunc().trackEventCust("overChallengeLevel", "over", "ChallengeMode", "1");
    if (_bCleared) eventLog().postEndChallengeSection();
    sendGameDate();
}

void WinChallengeDialog::onLoopStarted() {
    cclog(fmt::format("=====ACHIEVEMENT SECTIONS NUM = {}", saveManager()._nSectionsTryNum));
    openMilestoneIfReached();
}

bool WinChallengeDialog::onTouchBegin(Vec2 point) {
    cclog("WinChallengeDialog:onTouchBegin");
    return ResultDialog::onTouchBegin(point);
}

void WinChallengeDialog::onTap(Vec2) {
    cclog("WinChallengeDialog:onTouchEnded");
    leadOn(kType::kADSPosition::clearLevelChallenge);
}

void WinChallengeDialog::update(float dt) {
    ResultDialog::update(dt);
    engine::LoadingBar& bar = *view()._pLoadingBar;
    const float target = chainPercent(_nChaptersCleared);
    // Once the target is reached this returns early, so the medal is tried on the arriving frame
    // and not on each later one.
    if (!isLooping() || bar.getPercent() >= target) return;

    // At 20 percent a second, a frame of 0.05 seconds adds 1 percent, and the minimum keeps the
    // last step from overshooting.
    bar.setPercent(std::min(bar.getPercent() + kPercentPerSecond * dt, target));
    if (bar.getPercent() >= target) showXingXing(view()._tSpriteGrades[medalFor(_nChaptersCleared)]);
}

void WinChallengeDialog::showXingXing(engine::Node& medal) {
    // A chapter that brings no better medal ends here, as its medal was shown from the start.
    if (medal.isVisible()) return;
    medal.setVisible(true);
    medal.setScale(0);
    medal.runAction(act::scaleTo(kMedalPopSeconds, 1, Ease::kBackOut));
    playOneShot(*medal.getParent(), "WinChallengeXingView", "born", medal.getPosition())
        .setName("WinChallengeXing");
}

}  // namespace glyphora
