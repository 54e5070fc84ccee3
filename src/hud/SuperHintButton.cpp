/*
 * Opens and closes a dimming mask that leaves the super-hint button and the hidden cells bright. A
 * click checks the coins and builds the mask: a dark layer, holes cut into it and a light over
 * each hidden cell. The mask is drawn from the cells hidden at that moment and does not follow
 * later changes. A second click closes it, and the handle of the mask node is the only record of
 * whether it is open.
 */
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

/// Gives `parent` one node of that make over each hidden cell.
void coverHiddenCells(engine::Node& parent, std::unique_ptr<engine::Node> (*make)()) {
    // Positions come unscaled from the grid's middle, so a helper node at that point carries the
    // scale for all of them: at a total scale of 0.5, a cell at 100 lands 50 from the middle.
    // Point and scale must match the real grid, or the holes miss its cells.
    const AnswerGrid::HiddenCells cells = gamingManager().getAnswerNode()->getNodePosition();
    auto& grid = parent.add<engine::Node>();
    grid.setPosition({VisibleRect::width() / 2, VisibleRect::height() * kGridHeightShare});
    grid.setScale(cells.scale * getAdaptationScale());
    for (const Vec2 position : cells.positions) grid.addChild(make()).setPosition(position);
}

// Cut with the cell's own themed picture, so the hole has the shape of the cell.
std::unique_ptr<engine::Node> makeCellHole() {
    auto hole = std::make_unique<engine::Sprite>(themedFrame("theme_letter_bg06.png"));
    hole->setName("Hole_cell");
    return hole;
}

std::unique_ptr<engine::Node> makeCellLight() {
    return engine::View::load("SuperHintCellView");
}

}  // namespace

SuperHintButton::SuperHintButton(engine::Node& layer, ControlsView& view, ControlGate& gate)
    : _layer(layer), _view(view) {
    _view._pButtonMagic->setVisible(saveManager()._strSuperHintActivedState);
    _view._pButtonMagicTextName->setString(std::to_string(tableConstant().CONST_SUPER_HINT_COIN_COST));
    // `kOpen` lets the button act while its own mask is up; without it a second click could not
    // close the mask.
    gate.guard(
        *_view._pButtonMagic, [this] { onButtonMagicClicked(); }, ControlGate::UnderMask::kOpen);
}

void SuperHintButton::onButtonMagicClicked() {
    if (isSuperHintMaskShowed()) return hideSuperHintMask();
    // Only a check that the player can pay; no coins are taken here.
    if (financeManager().isEnoughForCost(kType::kFinance::kCoin,
                                         tableConstant().CONST_SUPER_HINT_COIN_COST)) {
        showSuperHintMask();
    }
}

void SuperHintButton::showSuperHintMask() {
    _pClippingNode = _layer.add<engine::Mask>();
    _pClippingNode->setName("SuperHintMask");
    _pClippingNode->add<engine::ColorLayer>(kDimming);
    auto& holes = _pClippingNode->add<engine::Holes>();
    cutButtonHole(holes);
    coverHiddenCells(holes, makeCellHole);
    // The lights use the same helper as the holes, which puts each one exactly over its hole.
    coverHiddenCells(*_pClippingNode, makeCellLight);

    engine::View& prompt = _pClippingNode->addChild(engine::View::load("SuperHintPromptView"));
    prompt.setPosition(VisibleRect::center());
    prompt.play("in");
}

void SuperHintButton::cutButtonHole(engine::Node& holes) const {
    const engine::Button& button = *_view._pButtonMagic;
    auto& hole = holes.add<engine::Sprite>(themedFrame("ui/button_normal_1.png"));
    hole.setName("Hole_button");
    // The offset is added in the button's own space, before the conversion, so it shrinks and
    // moves with the button. The result is a screen point, which fits the mask only while the
    // layer stands unmoved and unscaled.
    hole.setPosition(button.convertToWorldSpace(button.getContentSize().middle() + kFaceOffset));
    hole.setScale(_view._pNodeLeft->getScale());
}

// Does nothing when no mask is open. The handle is not cleared here: the toggle relies on it
// turning empty once its node is gone.
void SuperHintButton::hideSuperHintMask() {
    if (_pClippingNode) _pClippingNode->removeFromParent();
}

}  // namespace glyphora
