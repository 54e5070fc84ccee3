/*
 * Adds the free-coins button beside or below the coin counter once the player's section allows it.
 * In the unlocking section it first appears at the spotlight and then moves to its dock.
 */
#include "hud/FreeNode.h"

#include "hud/Spotlight.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/Library.h"
#include "player/SaveManager.h"
#include "player/ScreenFit.h"
#include "screen/UIManager.h"

namespace glyphora {
namespace {

constexpr Vec2 kBelowCounter{0, -80};
constexpr Vec2 kEndOfCounter{168, -1};

/// A notch pushes the counter down to the grid, so that below it the button would hide a cell.
Vec2 offsetFromCounter() {
    // Only the sideways offset is scaled: at 1.5 it becomes 252 and -1.5.
    return cst::helpFunc().getSafeTop() > 0 ? kEndOfCounter * getAdaptationScale() : kBelowCounter;
}

}  // namespace

void FreeNode::addIfUnlocked(engine::Node& layer, const ControlGate& gate, Vec2 counterDock) {
    SaveManager& save = saveManager();
    const int unlockSection = forLibrary(tableConstant().CONST_DAILY_FREE_COINS_ID);
    // A saved activation is enough by itself, whatever the section.
    if (!save._strFreeNodeActivedState && save._nSectionID < unlockSection) return;

    FreeNode& button = layer.addChild(create<FreeNode>(gate));
    button.setPosition(counterDock + offsetFromCounter());
    if (save._nSectionID == unlockSection && !save._strFreeNodeActivedState) {
        // The button already stands at its dock, so its position serves as the goal before bron
        // moves it away. Saving the state keeps the entrance from playing again.
        button.bron(button.getPosition());
        save.saveFreeNodeActivedState(true);
    }
}

void FreeNode::initContrl() {
    view().Image_bg->onClick([this] {
        if (_gate.isOpen()) uiManager().showDialogByName(screens::DailyFreeDialog);
    });
}

void FreeNode::bron(Vec2 position) {
    // Starts half the picture's width left of the spotlight, 50 for a width of 100.
    setPosition(spotlight() - Vec2{view().Image_bg->getContentSize().width / 2, 0});
    view().play("born");
    runAction(act::sequence({pauseAndMoveTo(position), act::call([this] { view().play("loop", true); })}));
}

}  // namespace glyphora
