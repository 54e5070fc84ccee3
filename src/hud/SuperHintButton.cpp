#include "hud/SuperHintButton.h"

#include "engine/ColorLayer.h"
#include "engine/Mask.h"
#include "level/GamingManager.h"
#include "player/FinanceManager.h"
#include "player/SaveManager.h"
#include "player/ScreenFit.h"

namespace glyphora {
namespace {

constexpr Color kDimming{0, 0, 0, 128};
/// The face of a side button lies above the middle of its picture.
constexpr Vec2 kFaceOffset{0, 9};

void cutCellHoles(engine::Node& holes) {
    const AnswerGrid::HiddenCells cells = gamingManager().getAnswerNode()->getNodePosition();
    auto& grid = holes.add<engine::Node>();
    grid.setPosition({VisibleRect::width() / 2, VisibleRect::height() * kGridHeightShare});
    grid.setScale(cells.scale * getAdaptationScale());
    for (const Vec2 position : cells.positions) {
        auto& hole = grid.add<engine::Sprite>(themedFrame("theme_letter_bg06.png"));
        hole.setName("Hole_cell");
        hole.setPosition(position);
    }
}

}  // namespace

SuperHintButton::SuperHintButton(engine::Node& layer, ControlsView& view, ControlGate& gate)
    : _layer(layer), _view(view) {
    _view._pButtonMagic->setVisible(saveManager()._strSuperHintActivedState);
    _view._pButtonMagicTextName->setString(std::to_string(tableConstant().CONST_SUPER_HINT_COIN_COST));
    gate.guard(
        *_view._pButtonMagic, [this] { toggleMask(); }, ControlGate::UnderMask::kOpen);
}

void SuperHintButton::toggleMask() {
    if (isMaskShowed()) return hideMask();
    if (financeManager().isEnoughForCost(kType::kFinance::kCoin,
                                         tableConstant().CONST_SUPER_HINT_COIN_COST)) {
        showMask();
    }
}

void SuperHintButton::showMask() {
    _pClippingNode = _layer.add<engine::Mask>();
    _pClippingNode->setName("SuperHintMask");
    _pClippingNode->add<engine::ColorLayer>(kDimming);
    auto& holes = _pClippingNode->add<engine::Holes>();
    cutButtonHole(holes);
    cutCellHoles(holes);
}

void SuperHintButton::cutButtonHole(engine::Node& holes) const {
    const engine::Button& button = *_view._pButtonMagic;
    auto& hole = holes.add<engine::Sprite>(themedFrame("ui/button_normal_1.png"));
    hole.setName("Hole_button");
    hole.setPosition(button.convertToWorldSpace(button.getContentSize().middle() + kFaceOffset));
    hole.setScale(_view._pNodeLeft->getScale());
}

void SuperHintButton::hideMask() {
    if (_pClippingNode) _pClippingNode->removeFromParent();
}

}  // namespace glyphora
