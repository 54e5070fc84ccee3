#pragma once

#include "engine/Button.h"
#include "engine/TextField.h"
#include "screen/Layer.h"

namespace glyphora {

struct SectionInfo;

struct GMToolLayerViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Node> ScrollView = child("ScrollView");
    Handle<engine::Text> Text_uid = child("Text_uid");
    Handle<engine::Text> Text_version = child("Text_version");
    Handle<engine::Text> Text_hotfix_version_region = child("Text_hotfix_version_region");
    Handle<engine::Text> Text_chapter_index = child("Text_chapter_index");
    Handle<engine::Text> Text_section_index = child("Text_section_index");
    Handle<engine::TextField> TextField_section_id = child("TextField_section_id");
    Handle<engine::TextField> TextField_coin = child("TextField_coin");
    Handle<engine::TextField> TextField_star = child("TextField_star");
    Handle<engine::TextField> TextField_section_try_num = child("TextField_section_try_num");
    Handle<engine::TextField> TextField_word_try_num = child("TextField_word_try_num");
    Handle<engine::TextField> TextField_daily_bonus_times = child("TextField_daily_bonus_times");
    Handle<engine::TextField> TextField_open_screen_log = child("TextField_open_screen_log");
    Handle<engine::Button> Button_ok = child("Button_ok");
    Handle<engine::Button> Button_gm = child("Button_gm");
};

/// The developers' pull-down panel, which shows and edits the player's key numbers. A field that holds no
/// number leaves its value as it is, and a section ID that names no level leaves all of them.
class GMToolLayer : public WithView<Layer, GMToolLayerViewCsb> {
public:
    GMToolLayer() : WithView("GMToolLayer") {}

private:
    void initView() override;
    void initContrl() override;
    void showPlace(const SectionInfo& level);
    void onButtonGM(engine::TouchEvent event);
    void apply();
    void applyDailyBonus();
    void applyScreenLog();

    bool _bSwitch = false;  ///< The panel is pulled down.
};

}  // namespace glyphora
