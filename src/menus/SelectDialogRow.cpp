#include "menus/SelectDialogRow.h"

#include "core/AudioManager.h"

namespace glyphora {

void SelectDialogRowViewCsb::showFace(bool unlocked, const std::string& title) {
    Button_bg_lock->setVisible(!unlocked);
    Button_bg_unlock->setVisible(unlocked);
    _pLockTitle->setString(title);
    _pUnlockTitle->setString(title);
}

void SelectDialogRowViewCsb::onTap(std::function<void()> action) {
    using engine::TouchEvent;
    Button_bg_unlock->yieldToDrags(Node::_fTouchMoveDisMax);
    Button_bg_unlock->addTouchEventListener([action = std::move(action)](TouchEvent event) {
        if (event == TouchEvent::kEnded) action();
        if (event == TouchEvent::kEnded || event == TouchEvent::kCanceled) playEffect(strSoundButton1);
    });
}

}  // namespace glyphora
