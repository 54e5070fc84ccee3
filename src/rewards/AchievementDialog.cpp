/*
 * Shows the picture of one reached goal after a short wait, plays its opening animation, then
 * loops another until the dialog closes. The id and type in _tArgs pick the picture, the
 * animations and the page to share, so the three stay in step. The root node stays hidden until
 * celebrate() has set the frame.
 */
#include "rewards/AchievementDialog.h"

#include <fmt/core.h>

#include "core/AudioManager.h"
#include "core/BuildSettings.h"
#include "core/Log.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/Library.h"

namespace glyphora {
namespace {

constexpr float kEntryDelay = 0.2f;

}  // namespace

void AchievementDialog::initView() {
    view()._pNode->setVisible(false);
    runAfter(kEntryDelay, [this] { celebrate(); });
}

void AchievementDialog::celebrate() {
    const auto& constants = tableConstant();
    const std::string_view library = flagOf(currentLibrary());
    // Ids count from 1 and the table entries from 0, so id 1 reads entry 0. The library's flag
    // ends the frame name, so each library needs its own picture.
    const std::string frame =
        isForWords() ? fmt::format("FIND_{}_WORDS_{}",
                                   constants.CONST_ACHIEVEMENT_WORDS_NUM_INFOS.at(_tArgs.id - 1), library)
                     : fmt::format("PASS_{}_LEVELS_{}",
                                   constants.CONST_ACHIEVEMENT_SECTIONS_NUM_INFOS.at(_tArgs.id - 1), library);
    engine::Sprite& picture = isForWords() ? *view().word : *view().share_word;
    picture.setSpriteFrame("AchievementDialogViewRes1/" + frame + ".png");
    picture.getParent()->setVisible(true);
    view()._pNode->setVisible(true);
    view().play(fmt::format("{}_born_{}", typeName(), _tArgs.id));
}

void AchievementDialog::onFrameEvent(FrameEventFlags flags) {
    // The end of the "born" animation starts the looping one for the same id.
    if (flags.finish) view().play(fmt::format("{}_loop_{}", typeName(), _tArgs.id), true);
}

void AchievementDialog::initContrl() {
    closeOnClick(*view().Button_close);
    view().Button_share->onClick([this] { share(); });
    playEffect(strSoundOpenWindow);
}

void AchievementDialog::share() {
    closeSelf();
    playEffect(strSoundButton1);
    // English pages carry no suffix: id 3 for words gives share_word_3.html, while other languages
    // add "_" and their flag before ".html".
    const std::string suffix =
        currentLibrary() == Language::EN ? "" : fmt::format("_{}", flagOf(currentLibrary()));
    const std::string address =
        fmt::format("{}share_{}_{}{}.html", buildSettings().strFacebookUrl, typeName(), _tArgs.id, suffix);
    cclog(address);
    cst::helpFunc().shareFacebook(address, "");
}

void AchievementDialog::onExit() {
    if (_tArgs.callbackOnClose) _tArgs.callbackOnClose();
    Dialog::onExit();
}

}  // namespace glyphora
