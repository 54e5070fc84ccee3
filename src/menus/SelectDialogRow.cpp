/*
 * Puts the title on both the locked and the unlocked face and shows just one of them, while taps
 * are wired to the unlocked face alone.
 */
#include "menus/SelectDialogRow.h"

#include "common/ListRow.h"

namespace glyphora {

void SelectDialogRowViewCsb::showFace(bool unlocked, const std::string& title) {
    Button_bg_lock->setVisible(!unlocked);
    Button_bg_unlock->setVisible(unlocked);
    _pLockTitle->setString(title);
    _pUnlockTitle->setString(title);
}

void SelectDialogRowViewCsb::onTap(std::function<void()> action) {
    onRowTap(*Button_bg_unlock, std::move(action));
}

}  // namespace glyphora
