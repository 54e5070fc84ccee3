#pragma once

#include "engine/Button.h"
#include "screen/Screens.h"

namespace glyphora {

struct AchievementDialogViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Sprite> share_word = child("share_word");
    Handle<engine::Sprite> word = child("word");
    Handle<engine::Button> Button_close = child("Button_close");
    Handle<engine::Button> Button_share = child("Button_share");
};

/// Celebrates a round number of words found or levels finished, and offers to share it. It pays nothing.
/// Its callback runs when it leaves the scene, whoever closed it.
class AchievementDialog : public WithView<Dialog, AchievementDialogViewCsb> {
public:
    explicit AchievementDialog(AchievementDialogArgs args)
        : WithView("AchievementDialog"), _tArgs(std::move(args)) {}

private:
    void showStartAni() override { dimBackground(); }
    void initView() override;
    void initContrl() override;
    void onFrameEvent(FrameEventFlags flags) override;
    void onExit() override;

    void celebrate();
    void share();
    bool isForWords() const { return _tArgs.type == AchievementDialogArgs::Type::kWord; }
    const char* typeName() const { return isForWords() ? "word" : "section"; }

    AchievementDialogArgs _tArgs;
};

}  // namespace glyphora
