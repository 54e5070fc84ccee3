/*
 * Shows how far the current step of the jar is filled and moves it on when a full step is claimed.
 * Progress lives in the save; refreshData() copies it here and refreshView() draws the copies, so
 * both must follow each change, in that order. The claim button only opens the video offer, which
 * calls back into the open jar: playGoldFlayAni() pays the plain coins, while takeReward() leaves
 * the paying to its caller.
 */
#include "rewards/ExtraWordsDialog.h"

#include <algorithm>

#include <fmt/core.h>

#include "level/GamingManager.h"
#include "online/EventLog.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/FinanceManager.h"
#include "player/Lang.h"
#include "player/SaveManager.h"
#include "screen/UIManager.h"

namespace glyphora {
namespace {

constexpr float kClaimSeconds = 0.5f;
constexpr float kFirstTileDelay = 0.2f;
constexpr float kTileInterval = 0.035f;
constexpr float kTileSeconds = 0.25f;
constexpr int kFirstHelpPage = 5;
constexpr int kSecondHelpPage = 6;

// The click handler takes over the action, and the sound follows it.
void onClickWithSound(engine::Button& button, Callback action) {
    button.onClick([action = std::move(action)] {
        action();
        playEffect(strSoundButton1);
    });
}

// Nothing is paid or stored here. The offer looks the jar up by name and decides how the step is
// claimed.
void offerDoubling() {
    cst::helpFunc().trackEventCust("clickGetExtraWord", "click", "extraWord", "1");
    uiManager().showDialogByName(screens::StimulateVedioNoteDialog,
                                 {.type = StimulateVedioNoteDialogArgs::Type::kExtrawordsVedio});
}

}  // namespace

void ExtraWordsDialog::refreshData() {
    _nCurExtraRewardID = saveManager()._nCurExtraRewardID;
    _nCurExtraWordsCollectNum = saveManager()._nCurExtraWordsCollectNum;
    // An id with no row means every step is done. The null that results is what the other methods
    // test for.
    _pInfo = rowAt(tables().TableExtraWordsReward, _nCurExtraRewardID);
}

void ExtraWordsDialog::initContrl() {
    closeOnClick(*view()._pButtonClose);
    closeOnClick(*view().Button_close1);
    onClickWithSound(*view()._pButtonClaim, offerDoubling);
    onClickWithSound(*view().Button_mulu,
                     [] { uiManager().showDialogByName(screens::ExtraWordsDetailInfoDialog); });
    onClickWithSound(*view().Button_help, [] {
        uiManager().showDialogByName(screens::HowToPlayDialog, {{kFirstHelpPage, kSecondHelpPage}});
    });
    playEffect(strSoundOpenWindow);
}

bool ExtraWordsDialog::isFull() const {
    // More words than needed still count as full: 12 for a step of 10.
    return _pInfo && _nCurExtraWordsCollectNum >= _pInfo->CollectWordMaxNum;
}

void ExtraWordsDialog::refreshView() {
    view()._pSpriteBubble->setVisible(_pInfo);
    view()._pTextNum->setVisible(_pInfo);
    view().Text_collect_num->setVisible(_pInfo);
    setButtonClaimEnabled(isFull());
    view().play(!_pInfo ? "done" : isFull() ? "full" : "filling", true);
    // Everything below reads _pInfo, so the finished jar has to leave here.
    if (!_pInfo) {
        view()._pTextTip->setString(lang("LANG_EXTRA_WORDS_GOT_ALL_DESC"));
        return showFilling(0);
    }
    const int wanted = _pInfo->CollectWordMaxNum;
    view()._pTextNum->setString(std::to_string(_pInfo->Reward.coin));
    view().Text_collect_num->setString(fmt::format("{}/{}", _nCurExtraWordsCollectNum, wanted));
    // The lower bound of 1 keeps a step that wants 0 words from dividing by zero.
    showFilling(static_cast<float>(_nCurExtraWordsCollectNum) / static_cast<float>(std::max(wanted, 1)));
}

void ExtraWordsDialog::showFilling(float share) {
    view()._pCD->setPercent(share * 100);

    const engine::Node::Children& tiles = view().Node_tiles->getChildren();
    const float filled = share * static_cast<float>(tiles.size());
    float position = 0;
    for (const auto& tile : tiles) {
        // An animation left from an earlier refresh would otherwise scale up a tile that should
        // now be empty.
        tile->stopAllActions();
        tile->setScale(0);
        if (position < filled) {
            tile->runAction(act::sequence({act::delay(kFirstTileDelay + position * kTileInterval),
                                           act::scaleTo(kTileSeconds, 1, Ease::kBackOut)}));
        }
        ++position;
    }
}

// The claim and close buttons swap places: exactly one of the two is visible.
void ExtraWordsDialog::setButtonClaimEnabled(bool enabled) {
    view()._pButtonClaim->setVisible(enabled);
    view()._pButtonClose->setVisible(!enabled);
    view()._pSpritePoster->setSpriteFrame(enabled ? "ExtraWordsDialogViewRes1/background_youwillget2.png"
                                                  : "ExtraWordsDialogViewRes1/background_youwillget.png");
}

void ExtraWordsDialog::playGoldFlayAni() {
    if (!isFull()) return;
    // Hides the claim button for the wait, so the step can't be claimed again by a press. The
    // close button that replaces it takes no touches until payPlainReward() is done.
    setButtonClaimEnabled(false);
    view()._pButtonClose->setTouchEnabled(false);
    // On the view, since closing stops the dialog's own actions and must not call the claim off.
    view()._pNode->runAfter(kClaimSeconds, [this] { payPlainReward(); });
}

void ExtraWordsDialog::payPlainReward() {
    const int coins = takeReward();
    financeManager().addValueByFinanceType(kType::kFinance::kCoin, coins);
    eventLog().postAddCoin(kType::kGetGoldType::extraword, coins);
    view().Particle_claim->resetSystem();
    view()._pButtonClose->setTouchEnabled(true);
}

// Call it only while isFull() holds, since _pInfo is read without a test. Of 12 words on a step of
// 10, 2 carry over to the next step.
int ExtraWordsDialog::takeReward() {
    // Bound to the table row itself, because refreshData() re-aims _pInfo at the next step or null
    // before the coins are returned.
    const ExtraWordsRewardInfo& step = *_pInfo;
    saveManager().saveCurExtraInfos(_nCurExtraRewardID + 1,
                                    _nCurExtraWordsCollectNum - step.CollectWordMaxNum);
    refreshData();
    refreshView();
    if (Controls* controls = gamingManager()._pDesktopUILayer.get()) {
        controls->checkAndShowExtraWordsButtonEffect();
    }
    return step.Reward.coin;
}

}  // namespace glyphora
