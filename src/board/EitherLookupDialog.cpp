/*
 * Offers two words on two buttons, passes the chosen one to the dictionary and has the grid frame
 * it. It must be given at least two words, since at() throws for a missing one.
 */
#include "board/EitherLookupDialog.h"

#include "level/GamingManager.h"

namespace glyphora {
namespace {

constexpr Color kPressedInk{255, 255, 255};
constexpr Color kRestingInk{89, 56, 45};

}  // namespace

void EitherLookupDialog::initContrl() {
    offer(*view().Button_01, _tArgs.words.at(0));
    offer(*view().Button_02, _tArgs.words.at(1));
    closeOnClick(*view().Button_cancel);
}

void EitherLookupDialog::offer(engine::Button& button, const std::string& word) {
    button.setTitleText(word);
    button.addTouchEventListener([this, &button, word](engine::TouchEvent event) {
        if (event == engine::TouchEvent::kBegan) button.getTitleLabel().setTextColor(kPressedInk);
        if (event == engine::TouchEvent::kCanceled) button.getTitleLabel().setTextColor(kRestingInk);
        if (event == engine::TouchEvent::kEnded) choose(word);
    });
}

void EitherLookupDialog::choose(const std::string& word) {
    closeSelf();
    Board* board = gamingManager()._pDesktopLayer.get();
    // By now the level may have been left, or its board may have no dictionary; the dialog then
    // closes and does nothing more.
    if (!board || !board->getDicNode()) return;
    board->getDicNode()->lookUpWord(word);
    board->getAnswerNode().drawSelectedMask(word);
}

}  // namespace glyphora
