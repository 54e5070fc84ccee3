/*
 * Keeps two numbers, the balance last announced by a finance event and the one on show. Events
 * change only the target, and `update`, meant to run every frame, moves the shown number towards
 * it. The warning goes by the shown number.
 */
#include "hud/CoinCounter.h"

#include <algorithm>

#include "data/Tables.h"
#include "player/FinanceManager.h"

namespace glyphora {
namespace {

/// Each frame closes one such part of the gap, and at least one coin.
constexpr int kRollParts = 6;
constexpr int kWarningZOrder = 9999;

}  // namespace

CoinCounter::CoinCounter(ControlsView& view)
    : _view(view),
      _nCurCoinNum(financeManager().getValueByFinanceType(kType::kFinance::kCoin)),
      _nTargetCoinNum(_nCurCoinNum),
      _pCoinLackEffectNode(
          view._pLeftTopImageBg->addChild(engine::View::load("CoinLackNodeView"), kWarningZOrder)),
      _pFinanceListener(EventManager::getInstance().addEventListener<FinanceUpdate>(
          [this](const FinanceUpdate& event) { updateFinance(event); })) {
    _view._pTextCoinNum->setString(std::to_string(_nCurCoinNum));
    refreshTheme();
}

void CoinCounter::updateFinance(const FinanceUpdate& event) {
    if (event.financeType == kType::kFinance::kCoin) _nTargetCoinNum = event.financeNum;
}

void CoinCounter::update() {
    // The division rounds up, so the step never overshoots: a gap of 13 gives 12 / 6 + 1 = 3, and
    // a gap of 1 gives 1.
    if (_nCurCoinNum < _nTargetCoinNum) _nCurCoinNum += (_nTargetCoinNum - _nCurCoinNum - 1) / kRollParts + 1;
    // A lower target takes effect at once: 50 on show with a target of 20 becomes 20.
    _nCurCoinNum = std::min(_nCurCoinNum, _nTargetCoinNum);
    _view._pTextCoinNum->setString(std::to_string(_nCurCoinNum));
    showWarning(_nCurCoinNum < tableConstant().CONST_COIN_LACK_WARNING_NUM);
}

void CoinCounter::refreshTheme() {
    _pCoinLackEffectNode->setPosition(_view._pSpriteCoin->getPosition());
    showWarning(false);
}

void CoinCounter::showWarning(bool lacking) {
    // `update` calls this every time, and without the early return the animation would be started
    // again on each call.
    if (lacking == _pCoinLackEffectNode->isVisible()) return;
    _pCoinLackEffectNode->setVisible(lacking);
    lacking ? _pCoinLackEffectNode->play("warn", true) : _pCoinLackEffectNode->stop();
}

}  // namespace glyphora
