/*
 * Draws one day's card and decides whether that day can be opened. The state is not kept here but
 * worked out at each call, by comparing the card's day with the saved claim count and today's date
 * with the saved claim date. Storing a claim therefore changes the answers at once.
 */
#include "rewards/DailyBonusItemNode.h"

#include <fmt/core.h>

#include "player/SaveManager.h"

namespace glyphora {
namespace {

constexpr float kNextBadgeDelay = 1.5f;
constexpr float kNextBadgeSeconds = 0.5f;

}  // namespace

int DailyBonusItemNode::getCoins() const {
    // A day without a table row is worth 0 coins, and initView() then leaves the box and coin text
    // as the layout has them.
    const DailyBonusInfo* info = rowAt(tables().TableDailyBonus, _nID);
    return info ? info->Coins : 0;
}

bool DailyBonusItemNode::isClaimed() const {
    return _nID <= saveManager()._nDailyBonusNum;
}

bool DailyBonusItemNode::isClaimDue() const {
    // The comparison is strict, so a second visit on the same date, or an earlier date, is not
    // due.
    return _nCurDate > saveManager()._nDailyBonusDate;
}

void DailyBonusItemNode::initView() {
    if (getCoins() > 0) {
        view().gold_Text->setString(std::to_string(getCoins()));
        // The remainder picks the picture: day 8 uses 1, and days 7 and 14 use 0.
        view().box->setSpriteFrame(
            fmt::format("DailyBonusDialogViewRes1/qiandao_libao{}.png", _nID % kDaysPerWeek));
    }
    view().bg_received->setVisible(isClaimed() && isClaimDue());
    view().num_Text->setString(std::to_string(_nID));
    view().num_Text_01->setString(std::to_string(_nID));
    if (isClaimed()) view().play("gold_born");
}

void DailyBonusItemNode::showBox() {
    if (!isClaimed()) view().play("box_born");
}

bool DailyBonusItemNode::check() {
    if (!isClaimDue()) return false;
    // With 9 claims stored, day 10 gives 0 and opens, day 11 gives 1 and shows its badge after a
    // delay, and the other cards do nothing.
    const int daysAfterToday = _nID - (saveManager()._nDailyBonusNum + 1);
    if (daysAfterToday == 0) view().play("box_death");
    if (daysAfterToday == 1) {
        view().bg_next->runAction(
            act::sequence({act::delay(kNextBadgeDelay), act::show(), act::fadeIn(kNextBadgeSeconds)}));
    }
    return daysAfterToday == 0;
}

void DailyBonusItemNode::onFrameEvent(FrameEventFlags flags) {
    if (flags.start) view().Particle_open->resetSystem();
    if (flags.finish) view().play(view().isPlaying("box_born") ? "box_stand" : "gold", true);
}

}  // namespace glyphora
