/*
 * Plays three parts by the type in its arguments: an offer of free coins, an offer to double the
 * jar's reward, and the thanks that pay out. A watched video makes an offer open a second dialog
 * of this class as the thanks, then close itself. The thanks fix and promise the amount on
 * opening, and closeSelf() pays it, so the collect button is not the only way to the coins.
 */
#include "rewards/StimulateVedioNoteDialog.h"

#include <utility>

#include "core/Log.h"
#include "level/GamingManager.h"
#include "player/FinanceManager.h"
#include "player/Lang.h"
#include "rewards/ExtraWordsDialog.h"
#include "rewards/FreeCoins.h"
#include "screen/UIManager.h"

namespace glyphora {
namespace {

using Type = StimulateVedioNoteDialogArgs::Type;

// Null when the jar is not open, so callers have to test it.
ExtraWordsDialog* openJar() {
    return uiManager().getDialogByName<ExtraWordsDialog>(screens::ExtraWordsDialog);
}

// Without a value the thanks roll a free-coins amount; with one they multiply the jar's coins.
void openThanks(std::optional<int> jarCoins) {
    uiManager().showDialogByName(screens::StimulateVedioNoteDialog,
                                 {.type = Type::kCollectCoins, .coin = jarCoins});
}

}  // namespace

void StimulateVedioNoteDialog::initView() {
    switch (_tArgs.type) {
        case Type::kFreehintsVedio: return offerFreeCoins();
        case Type::kExtrawordsVedio: return offerDoubleJar();
        case Type::kCollectCoins: return showThanks();
    }
}

void StimulateVedioNoteDialog::initContrl() {
    view().play("in");
    playEffect(strSoundOpenWindow);
}

void StimulateVedioNoteDialog::update(float dt) {
    Dialog::update(dt);
    // Only the two offers create a video button; the thanks have none to update.
    if (_video) _video->update(dt);
}

void StimulateVedioNoteDialog::closeSelf() {
    // A late result must not pay for a jar that closing the offer has already claimed.
    if (_video) _video->withdraw();
    if (_tArgs.type == Type::kCollectCoins) financeManager().payPromisedCoins();
    Dialog::closeSelf();
}

void StimulateVedioNoteDialog::offerFreeCoins() {
    cclog("freehintsVediostart");
    showOffer(view().freeHints, {.place = VideoPlace::kFreeHint,
                                 .onWatched = [this] { grantFreeCoins(); },
                                 .onClick = [] { cclog("freehintsVediopaly"); },
                                 .onBrokenOff = [this] { closeSelf(); }});
    closeOnClick(*view().freeHints.Button_close);
}

void StimulateVedioNoteDialog::offerDoubleJar() {
    showOffer(view().extraWords,
              {.place = VideoPlace::kExtraWords, .onWatched = [this] { grantDoubleJar(); }});
    view().extraWords.Button_close->onClick([this] {
        // Declining the doubling still claims the step, at its plain value.
        if (ExtraWordsDialog* jar = openJar()) jar->playGoldFlayAni();
        closeWithSound();
    });
}

void StimulateVedioNoteDialog::showOffer(const Offer& offer, VideoButton::Setup setup) {
    offer.panel->setVisible(true);
    setup.button = offer.Button_watch;
    setup.spinner = offer.animation_jh;
    setup.title = lang("LANG_WATCH");
    // The capture takes the old handler before the new one is assigned, so the wrapper calls the
    // original and not itself. The caller's watchCallback runs on the click, before any result of
    // the video is known.
    setup.onClick = [this, onClick = std::move(setup.onClick)] {
        if (onClick) onClick();
        if (_tArgs.watchCallback) _tArgs.watchCallback();
        playEffect(strSoundButton1);
    };
    _video.emplace(std::move(setup));
}

void StimulateVedioNoteDialog::grantFreeCoins() {
    saveManager().addFreeHintsCount();
    openThanks(std::nullopt);
    Controls* controls = gamingManager()._pDesktopUILayer.get();
    // The click count goes up only for offers the player opened by a click, and only while the
    // controls exist.
    if (controls && _tArgs.byClick) controls->addFreehintVedioOverCount();
    closeSelf();
}

void StimulateVedioNoteDialog::grantDoubleJar() {
    // The jar may have closed or been claimed meanwhile. Then no thanks open and nothing is paid,
    // and this dialog just closes.
    if (ExtraWordsDialog* jar = openJar(); jar && jar->isFull()) {
        openThanks(jar->takeReward());
        jar->closeOver();
    }
    closeSelf();
}

void StimulateVedioNoteDialog::showThanks() {
    // Jar coins of 20 and a factor of 3 would give 60.
    _nRewardNum = _tArgs.coin ? *_tArgs.coin * tableConstant().CONST_WATCH_VEDIO_COIN_TIMES_GOT_ON_EXTRA_CLAIM
                              : rollCoins(freeCoinsRange());
    // The promise is made before the player can act, so the sum shown is the one paid on closing.
    financeManager().promiseCoins(_nRewardNum);
    RewardVideo::preload();
    view().thanks->setVisible(true);
    view().coin_Text->setString("+" + std::to_string(_nRewardNum));
    view().Button_collect->onClick([this] { collect(); });
    cclog("collectCoinsstart");
}

void StimulateVedioNoteDialog::collect() {
    // Blocks a second press while the coins fly.
    view().Button_collect->setTouchEnabled(false);
    playEffect(strSoundButton1);
    Controls* controls = gamingManager()._pDesktopUILayer.get();
    // With no controls there is nowhere for the coins to fly, so closing pays at once. Otherwise
    // the payment waits for the animation's end, and the wrapper skips that call if the dialog is
    // gone.
    if (!controls) return closeSelf();
    controls->showFlyFramesAnimation(_nRewardNum, VisibleRect::center(), controls->getIconPosOnScreen(),
                                     whileAlive([this] { closeSelf(); }));
}

}  // namespace glyphora
