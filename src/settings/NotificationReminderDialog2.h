#pragma once

#include "engine/Button.h"
#include "screen/Dialog.h"

namespace glyphora {

struct NotificationReminderDialog2ViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Sprite> giftbox_001 = child("giftbox_001");
    Handle<engine::Button> Button_sure = child("Button_sure");
    Handle<engine::Button> Button_close = child("Button_close");
};

/// Shows how to allow the game's notifications, and leads to the system's settings. Only its cross stops the
/// settings dialog from waiting for the permission.
class NotificationReminderDialog2 : public WithView<Dialog, NotificationReminderDialog2ViewCsb> {
public:
    NotificationReminderDialog2() : WithView("NotificationReminderDialog2") {}

private:
    void initView() override;
    void initContrl() override;
    void decline();
};

}  // namespace glyphora
