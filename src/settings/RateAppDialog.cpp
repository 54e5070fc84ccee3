/*
 * Turns a tap on a star into a rating and acts on it when the player confirms: a good rating is
 * remembered and opens the store page, a lower one just closes the dialog.
 */
#include "settings/RateAppDialog.h"

#include "core/BuildSettings.h"
#include "core/Log.h"
#include "player/SaveManager.h"
#include "settings/WebPages.h"

namespace glyphora {
namespace {

constexpr int kLowestGoodRating = 4;

}  // namespace

void RateAppDialog::initContrl() {
    int stars = 0;
    // `++stars` runs once per capture, so the buttons hold 1 to 5 in array order.
    for (const Handle<engine::Button>& button : view()._tStarButtons)
        button->onClick([this, stars = ++stars] { rate(stars); });
    view()._pButton_1->onClick([this] { commit(); });
    closeOnClick(*view()._pButton_close);
    playEffect(strSoundOpenWindow);
}

void RateAppDialog::rate(int stars) {
    _nCurEvaluate = stars;
    view().play("star" + std::to_string(stars));
    playEffect(strSoundButton1);
}

void RateAppDialog::commit() {
    // Without a tap on a star the rating is still its initial 5, which counts as good.
    if (_nCurEvaluate >= kLowestGoodRating) {
        saveManager().saveRatedAppFlag();
        cclog("RateUrl====" + buildSettings().strAppEvaluateUrl);
        openPage(buildSettings().strAppEvaluateUrl);
    }
    view()._pButton_1->setEnabled(false);
    playEffect(strSoundButton1);
    closeSelf();
}

}  // namespace glyphora
