#include "common/VideoButton.h"

namespace glyphora {

VideoButton::VideoButton(Setup setup)
    : _setup(std::move(setup)),
      _video(_setup.place, {.onReady = [this] { showReady(true); },
                            .onWatched = _setup.onWatched,
                            .onBrokenOff = [this] { onBrokenOff(); }}) {
    showReady(false);
    _setup.button->onClick([this] { watch(); });
}

void VideoButton::showReady(bool ready) {
    _setup.button->setEnabled(ready);
    _setup.button->setTitleText(ready ? _setup.title : "");
    _setup.spinner->setVisible(!ready);
}

void VideoButton::watch() {
    // The jar's offer never hears of a video that was broken off, so its button stays usable for another try.
    _setup.button->setEnabled(_setup.place == VideoPlace::kExtraWords);
    if (_setup.onClick) _setup.onClick();
    _video.watch();
}

void VideoButton::onBrokenOff() {
    showReady(false);
    if (_setup.onBrokenOff) _setup.onBrokenOff();
}

}  // namespace glyphora
