/*
 * Sets up a row under an unfolded theme: of its two buttons it shows either the built-in
 * background or the "+", and wires just the one shown.
 */
#include "themes/ThemeSelectSubItemNode.h"

#include "common/ListRow.h"

#include <fmt/core.h>

namespace glyphora {

void ThemeSelectSubItemNode::initView() {
    const Handle<engine::Button> preview = view().child("Button_theme_1");
    const Handle<engine::Button> plus = view().child("Button_theme_2");
    preview->getParent()->setVisible(background() != 0);
    plus->getParent()->setVisible(background() == 0);
    if (background() == 0) {
        plus->yieldToDrags(_fTouchMoveDisMax);
        plus->onClick([this] { picker().pickOwnPicture(getTheme().ID); });
        return;
    }
    const std::string stem = fmt::format("ThemesItem1PicsRes1/background_theme_{:03}", getTheme().ID);
    preview->setSpriteFrame(fmt::format("{}_{}.png", stem, background()));
    // Theme 3 with background 2 gives background_theme_003_2.png and, pressed,
    // background_theme_003a_2.png: the "a" stands before the background's number.
    preview->setPressedFrame(fmt::format("{}a_{}.png", stem, background()));
    onRowTap(*preview, [this] { chooseBackground(); });
}

}  // namespace glyphora
