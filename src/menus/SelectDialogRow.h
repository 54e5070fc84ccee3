#pragma once

#include "engine/Button.h"
#include "screen/Node.h"

namespace glyphora {

struct SelectDialogRowViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Widget> Button_bg_lock = child("Button_bg_lock");
    Handle<engine::Button> Button_bg_unlock = child("Button_bg_unlock");
    Handle<engine::Text> _pLockTitle = child("Button_bg_lock/Text_title");
    Handle<engine::Text> _pUnlockTitle = child("Button_bg_unlock/Text_title");

    /// Shows one of the two faces. Only the unlocked one takes touches.
    void showFace(bool unlocked, const std::string& title);
    /// `action` runs after a tap on the unlocked face.
    void onTap(std::function<void()> action);
    float getHeight() const { return Button_bg_unlock->getContentSize().height; }
};

}  // namespace glyphora
