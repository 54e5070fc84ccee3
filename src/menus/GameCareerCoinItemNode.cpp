/*
 * Plays "born", then "loop", until getCoin starts "death", whose finish removes the node.
 */
#include "menus/GameCareerCoinItemNode.h"

namespace glyphora {

void GameCareerCoinItemNode::initView() {
    view().coin_num->setString(std::to_string(_nCoin));
    view().play("born");
}

void GameCareerCoinItemNode::onFrameEvent(FrameEventFlags flags) {
    if (!flags.finish) return;
    // Returning keeps "loop" from starting after the removal.
    if (view().isPlaying("death")) return removeFromParent();
    view().play("loop", true);
}

}  // namespace glyphora
