/*
 * Deals the seven cards of the current week, lets the opening animation reveal them, and then pays
 * for the card that is due today. Control runs on animation events: "start" flags show single
 * boxes and "finish" leads to claim(), which pays, stores the claim and only then lets the player
 * dismiss the dialog. The cards read the same saved count and date that the claim changes, so the
 * order inside claim() matters.
 */
#include "rewards/DailyBonusDialog.h"

#include "core/LiteralValue.h"
#include "core/Log.h"
#include "online/Advertising.h"
#include "player/FinanceManager.h"
#include "player/SaveManager.h"
#include "player/ScreenFit.h"
#include "screen/SceneManager.h"

namespace glyphora {
namespace {

constexpr int kDaysPerWeek = DailyBonusItemNode::kDaysPerWeek;
constexpr float kButtonSeconds = 0.3f;
constexpr float kScaledLift = 40;

}  // namespace

void DailyBonusDialog::initView() {
    _nCurDate = Date::at(sceneManager().getTrustedTime()).number();
    dealWeek();
    fitScreen();
}

void DailyBonusDialog::dealWeek() {
    // Integer division drops the days of the unfinished week: 9 claims give 7, so the cards are
    // days 8 to 14. After exactly 7 claims the next week is dealt already.
    const int daysBefore = saveManager()._nDailyBonusNum / kDaysPerWeek * kDaysPerWeek;
    for (int slot = 1; slot <= kDaysPerWeek; ++slot) {
        const Handle<engine::Node> holder = view().child("DAY_0" + std::to_string(slot));
        _tItems.emplace_back(holder->addChild(create<DailyBonusItemNode>(daysBefore + slot, _nCurDate), -1));
    }
}

void DailyBonusDialog::fitScreen() {
    if (const float scale = getAdaptationScale(); scale != 1) {
        view().Node_01->setScale(scale);
        view().Node_01->setPositionY(view().Node_01->getPosition().y + kScaledLift);
    }
    view().guanka_bg->setPositionY(view().guanka_bg->getPosition().y - getNotchDrop());
}

void DailyBonusDialog::initContrl() {
    view()._pNode->setFrameEventCallback([this](const std::string& text) { onOpeningEvent(text); });
    playEffect(strSoundOpenWindow);
    view().play("animation0");
}

void DailyBonusDialog::onOpeningEvent(const std::string& text) {
    const std::optional<LiteralValue> flags = transformStrToTable(text);
    // Text that does not parse is ignored, and a dialog already on its way out must not claim.
    if (!flags || isClosing()) return;
    for (int slot = 1; slot <= kDaysPerWeek; ++slot) {
        if ((*flags)["start" + std::to_string(slot)].isTrue()) _tItems[slot - 1]->showBox();
    }
    // claim() switches to "animation1", so a later "finish" event fails this test and cannot claim
    // a second time.
    if ((*flags)["finish"].isTrue() && view().isPlaying("animation0")) claim();
}

void DailyBonusDialog::claim() {
    view().play("animation1", true);
    // Every card is asked before the claim is stored, which changes what they answer.
    const DailyBonusItemNode* opened = nullptr;
    // The loop does not stop at the card that opens, because the card after it needs its own
    // check() to announce itself.
    for (const Handle<DailyBonusItemNode>& item : _tItems) {
        if (item->check()) opened = item.get();
    }
    // With no card due, nothing is paid or stored, but the close handlers below are still set.
    if (opened) {
        financeManager().addValueByFinanceType(kType::kFinance::kCoin, opened->getCoins());
        saveManager().saveDailyBonusDateAndNum(_nCurDate);
    }

    view().button_close->setVisible(true);
    view().button_close->runAction(act::fadeIn(kButtonSeconds));
    view().button_close->onClick([this] { dismiss(); });
    view()._pAllScreenTouchLayer->onClick([this] { dismiss(); });
}

void DailyBonusDialog::dismiss() {
    closeWithSound();
    SaveManager& save = saveManager();
    // At a count of 0 or 1 the dialog closes without an ad and leaves _dailyBonusShowed as it was.
    if (save._nDailyBonusNum <= 1) return;
    showInterADS(kType::kADSPosition::splashAds);
    save._dailyBonusShowed = false;
    cclog("DailyBonus showAds");
}

}  // namespace glyphora
