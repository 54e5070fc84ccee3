/*
 * Sells a revive for coins or a watched video. Both ways, and giving up, end in answer, which
 * closes the dialog and runs the chosen callback. initContrl has to run before update, since it
 * creates the video button that update drives.
 */
#include "challenge/ContinuePlayDialog.h"

#include "core/AudioManager.h"
#include "data/Tables.h"
#include "player/FinanceManager.h"
#include "player/Lang.h"

namespace glyphora {

void ContinuePlayDialog::initContrl() {
    // The blanks leave room for the coin.
    view()._pButtonIcon->setTitleText("    " + std::to_string(tableConstant().CONST_CONTINUE_PLAY_COIN_COST));
    view()._pButtonIcon->onClick([this] { payWithCoins(); });
    _video.emplace(VideoButton::Setup{VideoPlace::kRevive, view().Button_video, view()._pViewLoading,
                                      lang("LANG_WATCH"), [this] { answer(_tArgs.okCallBack); }});
    closeOnClick(*view().Button_close);
    playEffect(strSoundOpenWindow);
}

void ContinuePlayDialog::update(float dt) {
    Dialog::update(dt);
    if (!isClosing()) _video->update(dt);
}

void ContinuePlayDialog::payWithCoins() {
    const int price = tableConstant().CONST_CONTINUE_PLAY_COIN_COST;
    // Without enough coins nothing is taken and the dialog stays open, so the video can still be
    // chosen.
    if (!financeManager().isEnoughForCost(kType::kFinance::kCoin, price)) return;
    financeManager().subValueByFinanceType(kType::kFinance::kCoin, price);
    answer(_tArgs.okCallBack);
    playEffect(strSoundCloseWindows);
}

void ContinuePlayDialog::answer(const Callback& callback) {
    // The first answer wins. Once the dialog is closing, a later one runs no callback.
    if (isClosing()) return;
    // Closing comes first, because the game over closes every dialog, this one again.
    Dialog::closeSelf();
    if (callback) callback();
}

}  // namespace glyphora
