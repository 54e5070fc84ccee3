#pragma once

#include "core/EventManager.h"
#include "hud/DesktopUILayerViewCsb.h"

namespace glyphora {

/// Shows the balance. A gain rolls up, a cost shows at once, and the coin signals while few are left.
class CoinCounter {
public:
    explicit CoinCounter(ControlsView& view);

    void update();
    void refreshTheme();

private:
    void updateFinance(const FinanceUpdate& event);
    void showWarning(bool lacking);

    ControlsView& _view;
    int _nCurCoinNum;
    int _nTargetCoinNum;
    Handle<engine::View> _pCoinLackEffectNode;
    EventManager::Subscription _pFinanceListener;
};

}  // namespace glyphora
