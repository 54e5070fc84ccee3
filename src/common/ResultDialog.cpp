/*
 * Carries a finished level from its bookkeeping to the next one. A subclass starts an entry
 * animation with playEntry(), its finish event starts the matching loop, and only then do taps
 * count. leadOn() finally leaves through the curtain.
 */
#include "common/ResultDialog.h"

#include "common/Milestone.h"
#include "core/Date.h"
#include "engine/Skeleton.h"
#include "level/GamingManager.h"
#include "online/Advertising.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/FinanceManager.h"
#include "player/SaveManager.h"
#include "screen/Curtain.h"
#include "screen/UIManager.h"

namespace glyphora {

void ResultDialog::initData() {
    _pCurSectionInfo = gamingManager()._pSectionInfo;
    // Fixed once here, so time spent looking at the result is not counted. Fractions are dropped:
    // 61.9 becomes 61.
    _nSecondsPlayed = static_cast<int>(deviceTime() - gamingManager()._fStartTime);
    saveManager().saveSectionsTryNumAdd();
}

void ResultDialog::initContrl() {
    cst::helpFunc().hideADBanner();
    playEffect(strSoundClear);
    cst::helpFunc().trackCoin(std::to_string(_pCurSectionInfo->ID),
                              financeManager().getValueByFinanceType(kType::kFinance::kCoin));
    cst::helpFunc().trackSectionTime(_pCurSectionInfo->ID, _nSecondsPlayed);
}

void ResultDialog::update(float dt) {
    Dialog::update(dt);
    // Checked on each frame, so a dictionary still showing on the board does not stay open with
    // the result.
    const Handle<Board> board = gamingManager()._pDesktopLayer;
    if (board && board->isDictionaryShowing()) board->getDicNode()->closeSelf();
}

void ResultDialog::playEntry(Entry entry) {
    const std::string variant = entry == Entry::kBorn1 ? "1" : "";
    _pLoopAnimationName = "loop" + variant;
    _pCsb->play("born" + variant);
}

void ResultDialog::onFrameEvent(FrameEventFlags flags) {
    // The second test ignores finish events while the loop plays, which would otherwise restart it
    // and call onLoopStarted() again.
    if (!flags.finish || isLooping()) return;
    _pCsb->play(_pLoopAnimationName, true);
    onLoopStarted();
}

void ResultDialog::showPrince(engine::Node& holder, int lives, Callback onArrived) {
    // His pictures leave the texture cache with the dialog, since they live only while a figure shows them.
    auto& prince = holder.add<engine::Skeleton>("JS_boy");
    prince.setAnimation(std::to_string(lives) + "_up", false);
    prince.setEventCallback([&prince, lives, onArrived = std::move(onArrived)](const std::string&) {
        prince.setAnimation(std::to_string(lives) + "_stand", true);
        if (onArrived) onArrived();
    });
}

void ResultDialog::openMilestoneIfReached() {
    if (const auto milestone = reachedMilestone(AchievementDialogArgs::Type::kSection)) {
        uiManager().showDialogByName(screens::AchievementDialog, *milestone);
    }
}

bool ResultDialog::onTouchBegin(Vec2 point) {
    // Decided when the finger goes down: a touch begun during the entry stays without effect even
    // if it is lifted during the loop.
    _bTouchCounts = isLooping();
    return Dialog::onTouchBegin(point);
}

void ResultDialog::onTouchEnded(Vec2 point) {
    if (_bTouchCounts) onTap(point);
}

void ResultDialog::leadOn(kType::kADSPosition interstitial) {
    // The curtain runs this later, so closing goes through whileAlive() rather than a bare
    // pointer. The dialog closes last, after the ad call and the move to the next level.
    closeCurtain([interstitial, close = whileAlive([this] { closeSelf(); })]() mutable {
        showInterADS(interstitial);
        gamingManager().toCurNextSection();
        close();
    });
}

}  // namespace glyphora
