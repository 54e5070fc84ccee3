/*
 * Sells hints and keeps their price up to date. The constructor looks for a discount window that
 * holds the present time, and update then refreshes the price and the countdown until the window
 * closes. A click pays the same price that is shown, provided enough time has passed since the
 * last hint bought.
 */
#include "hud/HintButton.h"

#include <fmt/core.h>

#include <cmath>

#include "core/Date.h"
#include "core/Text.h"
#include "level/GamingManager.h"
#include "level/HintCost.h"
#include "online/EventLog.h"
#include "player/FinanceManager.h"
#include "player/SaveManager.h"

namespace glyphora {
namespace {

/// A double tap buys one hint.
constexpr float _nHintTouchIntervalMax = 0.5f;
constexpr int kLastSecondOfMinute = 59;

}  // namespace

HintButton::HintButton(ControlsView& view, ControlGate& gate) : _view(view) {
    _view._pButtonHint->setVisible(saveManager()._strHintActivedState);
    gate.guard(*_view._pButtonHint, [this] { onButtonHintClicked(); });
    lookUpDiscount();
    showPrice();
}

void HintButton::lookUpDiscount() {
    const std::int64_t now = deviceTime();
    for (const DiscountWindow& window : tableConstant().CONST_HINT_COIN_COST_DISCOUNT_INFOS) {
        // The finishing minute counts in full: a window that ends at 18:30 runs until 18:30:59.
        const std::int64_t finish = timeOfLocalMinute(window.finish) + kLastSecondOfMinute;
        if (now < timeOfLocalMinute(window.start) || now > finish) continue;
        _fHintDiscount = window.discount;
        _fHintDiscountFinishTime = finish;
        _nHintDiscountRemainTime = finish - now;
        // The first window that fits wins, even if a later one overlaps it.
        return;
    }
}

void HintButton::update(float dt) {
    _nHintTouchInterval += dt;
    showPrice();
}

void HintButton::showPrice() {
    const int fullPrice = tableConstant().CONST_HINT_COIN_COST;
    const bool discounted = _nHintDiscountRemainTime > 0;
    _view._pTextHintTime->setVisible(discounted);
    _view._pSpriteHintLine->setVisible(discounted);
    if (discounted) {
        _view._pTextHintTime->setString(
            transformTimeTo3NumStr(static_cast<double>(_nHintDiscountRemainTime)));
        _view._pTextHintCoinNum->setString(fmt::format("{} {}", fullPrice, price()));
        // Measured against the device's clock and not summed from frames. When it reaches zero,
        // the next call takes the other branch and sets the discount back to 1.
        _nHintDiscountRemainTime = _fHintDiscountFinishTime - deviceTime();
    } else {
        _fHintDiscount = 1;
        _view._pTextHintCoinNum->setString(std::to_string(fullPrice));
    }
}

int HintButton::price() const {
    // Rounds to the nearest coin, halves upwards: 50 at 0.75 is 37.5 and costs 38.
    return static_cast<int>(std::lround(tableConstant().CONST_HINT_COIN_COST * _fHintDiscount));
}

void HintButton::onButtonHintClicked() {
    // The tolerance makes up for frame times that add up to slightly less than the half second.
    if (_nHintTouchInterval + engine::kTimeTolerance < _nHintTouchIntervalMax) return;
    // Read once, so that the check, the charge and both records use the same amount.
    const int cost = price();
    if (!financeManager().isEnoughForCost(kType::kFinance::kCoin, cost)) return;

    financeManager().subValueByFinanceType(kType::kFinance::kCoin, cost);
    const std::optional<std::string> letter = gamingManager().getAnswerNode()->hintNextLetter();
    trackHintCost(cost);
    // Reset only after a purchase, so a click without enough coins starts no new wait.
    _nHintTouchInterval = 0;
    eventLog().postHint(cost, letter);
    playEffect(strSoundHint1);
}

}  // namespace glyphora
