/*
 * Fills the layout with the caller's texts and ties the two buttons to the caller's callbacks,
 * either of which may be empty. An answer runs its callback before the dialog closes. With a
 * reward on offer, OK is also handed to a video button, which update() drives until closing
 * begins.
 */
#include "common/AlertDialog.h"

#include "core/AudioManager.h"
#include "player/Lang.h"

namespace glyphora {

void AlertDialog::initView() {
    view().Text_content->setString(_tArgs.content);
    if (_tArgs.buttonTitleText) view().Button_ok->setTitleText(*_tArgs.buttonTitleText);
    if (_tArgs.cancelButtonTitleText) view().Button_cancel->setTitleText(*_tArgs.cancelButtonTitleText);
    if (_tArgs.singleButton) {
        // A lone OK button moves to the middle of the background.
        view().Button_ok->setPositionX(view().Image_bg->getContentSize().width / 2);
        view().Button_cancel->setVisible(false);
    }
}

void AlertDialog::initContrl() {
    view().Button_cancel->onClick([this] { answer(_tArgs.cancelCallBack); });
    view().Button_ok->onClick([this] { answer(_tArgs.okCallBack); });
    if (_tArgs.reward) offerVideo();
    playEffect(strSoundOpenWindow);
}

void AlertDialog::offerVideo() {
    const auto grant = [this] {
        if (_tArgs.okCallBack) _tArgs.okCallBack();
        closeSelf();
    };
    _video.emplace(VideoButton::Setup{VideoPlace::kBackground, view().Button_ok, view().juhua,
                                      lang("LANG_WATCH"), grant});
}

void AlertDialog::answer(const Callback& callback) {
    if (callback) callback();
    closeWithSound();
}

void AlertDialog::update(float dt) {
    Dialog::update(dt);
    if (_video && !isClosing()) _video->update(dt);
}

}  // namespace glyphora
