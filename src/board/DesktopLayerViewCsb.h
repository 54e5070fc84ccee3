#pragma once

#include "engine/Sprite.h"
#include "screen/Node.h"

namespace glyphora {

/// The binding of the board's layout, which holds what lies behind the wheel and the grid: the background
/// that the player has chosen, the theme's drifting decoration and the night's meteor.
class DesktopLayerViewCsb : public Csb {
public:
    using Csb::Csb;

    void refreshTheme(int themeID);

private:
    /// Background 1 stands in for a picture that is missing or unreadable.
    void refreshBgImage(int themeID);
    bool showOwnPicture();
    void refreshDecoration(int themeID);
    void playMeteor(bool on);

    Handle<engine::Sprite> _pSpriteBG = child("Sprite_bg");
    /// Stands in the top right corner of the screen.
    Handle<engine::Node> _pNode1 = child("Node_1");
    Handle<engine::Node> _pTheme7meteor = child("Sprite_meteor");
    Handle<engine::Node> _pTheme7BottomBg = child("Sprite_mist");
    Handle<engine::Node> _pThemeAnimationNode;
    SheetSet _tAdditionalRes;
};

}  // namespace glyphora
