/*
 * Binds the nodes of the controls' scene to typed handles, so that the control classes reach them
 * as members and not by string. The default initialisers look the nodes up by name when the struct
 * is built, and the controls of a layer then share that one view. Docks places and slides the
 * groups, while the button classes show, hide and fill what they hold. A name with a slash gives
 * the parent first, which tells apart nodes whose last names are the same.
 */
#pragma once

#include "engine/Button.h"
#include "engine/Particles.h"
#include "screen/Node.h"

namespace glyphora {

/// The groups of the controls, each with what it holds.
struct DesktopUILayerViewCsb : Csb {
    using Csb::Csb;

    // Docks puts this group at two thirds of the screen's height, but neither scales nor slides
    // it.
    Handle<engine::Node> _pNodeCenter = child("Node_center");
    Handle<engine::Particles> _pParticle7 = child("Particle_theme7");

    Handle<engine::Node> _pNodeTop = child("Node_top");
    // Four groups hold a Sprite_bar, so the parent's name is needed to pick the right one.
    Handle<engine::Sprite> _pTopSpriteFrame = child("Node_top/Sprite_bar");

    // Docked at the same point as _pNodeTop, but it stays where it is when the other groups slide
    // away.
    Handle<engine::Node> _pNodeTop1 = child("Node_top1");
    Handle<engine::Node> _pNodeExtraWordsEffect = child("Node_extra_effect");
    Handle<engine::Button> _pButtonExtra = child("Button_extra");
    Handle<engine::Text> _pButtonExtraTextName = child("Button_extra/Text_name");

    // The free-coins button takes its place from this group's position as well.
    Handle<engine::Node> _pNodeLeftTop = child("Node_left_top");
    Handle<engine::Sprite> _pLeftTopSpriteFrame = child("Node_left_top/Sprite_bar");
    Handle<engine::Sprite> _pLeftTopImageBg = child("Node_left_top/Image_bg");
    // Its world position is the answer of getIconPosOnScreen.
    Handle<engine::Node> _pSpriteCoin = child("Node_left_top/Sprite_coin");
    Handle<engine::Text> _pTextCoinNum = child("Node_left_top/Text_coin_num");

    Handle<engine::Node> _pNodeRightTop = child("Node_right_top");
    Handle<engine::Sprite> _pRightTopSpriteFrame = child("Node_right_top/Sprite_bar");
    Handle<engine::Sprite> _pRightTopImageBg = child("Node_right_top/Image_bg");
    Handle<engine::Button> _pButtonMenu = child("Button_menu");
    Handle<engine::Text> _pTextTitle = child("Text_title");

    Handle<engine::Node> _pNodeBottom = child("Node_bottom");
    Handle<engine::Sprite> _pBottomSpriteFrame = child("Node_bottom/Sprite_bar");
    Handle<engine::Sprite> _pBottomSpriteDownFrame = child("Sprite_down_bar");
    Handle<engine::Button> _pButtonCheat = child("Button_cheat");

    // Docks::update reads the height of this group to tell whether the lower groups are at rest.
    Handle<engine::Node> _pNodeLeftBottom = child("Node_left_bottom");
    Handle<engine::Sprite> _pLeftBottomSpriteFrame = child("Node_left_bottom/Sprite_frame");
    Handle<engine::Button> _pButtonHint = child("Button_hint");
    Handle<engine::Sprite> _pSpriteHint = child("Sprite_hint");
    Handle<engine::Node> _pNodeHintCost = child("Node_cost");
    // Holds the full price alone, or the full and the reduced price side by side during a
    // discount.
    Handle<engine::Text> _pTextHintCoinNum = child("Node_cost/Text_coin_num");
    Handle<engine::Node> _pSpriteHintLine = child("Sprite_line");
    Handle<engine::Text> _pTextHintTime = child("Text_time");

    Handle<engine::Node> _pNodeRightBottom = child("Node_right_bottom");
    Handle<engine::Sprite> _pRightBottomSpriteFrame = child("Node_right_bottom/Sprite_frame");
    Handle<engine::Button> _pButtonRandom = child("Button_random");

    Handle<engine::Node> _pNodeRight = child("Node_right");

    Handle<engine::Node> _pNodeLeft = child("Node_left");
    Handle<engine::Node> _pNodeMagicEffect = child("Node_super_effect");
    Handle<engine::Button> _pButtonMagic = child("Button_super");
    Handle<engine::Sprite> _pButtonMagicSpriteIcon = child("Button_super/Sprite_icon");
    Handle<engine::Text> _pButtonMagicTextName = child("Button_super/Text_coin_num");

    Handle<engine::Node> _pNodeRight1 = child("Node_right1");
    Handle<engine::Button> _pButtonFreeHint = child("Button_free_hints");
    Handle<engine::Sprite> _pButtonFreeHintSpriteIcon = child("Button_free_hints/Sprite_icon");
    Handle<engine::Text> _pButtonFreeHintTextName = child("Button_free_hints/Text_name");

    // The visibility of this group, not of the button in it, records whether a present is waiting.
    Handle<engine::Node> _pNodeLeft1 = child("Node_libao");
    Handle<engine::Button> _pButtonGiftBox = child("Node_libao/Button_1");
};

using ControlsView = DesktopUILayerViewCsb;

}  // namespace glyphora
