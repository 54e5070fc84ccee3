/*
 * Runs the button that opens the jar of extra words. The constructor decides whether the button
 * shows at all, and checkEffect then compares the saved word count with the current reward step to
 * start or end the highlight. refreshTheme replays a highlight that is already there, while
 * showPreview hangs a short-lived bubble on the button, independent of the jar.
 */
#include "hud/ExtraWordsButton.h"

#include "board/ThemeArt.h"
#include "core/Text.h"
#include "hud/ControlsTheme.h"
#include "level/GamingManager.h"
#include "player/SaveManager.h"
#include "screen/UIManager.h"

namespace glyphora {
namespace {

constexpr float kWordListDelay = 0.5f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.5f;

constexpr float kBubbleScale = 0.5f;
constexpr float kBubbleMargin = 20;
constexpr float kBubbleEndPadding = 5;
constexpr float kTileScale = 0.58f;
/// The share of a tile's width from one tile to the next, so that they overlap a little.
constexpr float kTilePitch = 0.53f;
// Counts down from here, so that a tile lies above the one to its right: three letters get 99, 98
// and 97.
constexpr int kFirstTileZOrder = 99;

// Without a row for the current reward there is no step to fill, and the jar counts as not full.
bool isJarFull() {
    const SaveManager& save = saveManager();
    const ExtraWordsRewardInfo* step = rowAt(tables().TableExtraWordsReward, save._nCurExtraRewardID);
    return step && step->CollectWordMaxNum <= save._nCurExtraWordsCollectNum;
}

std::unique_ptr<engine::Sprite> makeTile(const std::string& letter) {
    auto tile = std::make_unique<engine::Sprite>(themedFrame("theme_letter_bg04.png"));
    tile->add<engine::Sprite>(glyphFrame(gamingManager().effectiveThemeID(), letter))
        .setPosition(tile->getContentSize().middle());
    tile->setScale(kTileScale);
    tile->setAnchorPoint({0, 0.5f});
    return tile;
}

std::unique_ptr<engine::Sprite> makeBubble(const std::string& word) {
    auto bubble = std::make_unique<engine::Sprite>(themedFrame("gaming_box9_correct_001.png"));
    bubble->setName("ExtraPreview");
    const float height = bubble->getContentSize().height;
    float x = kBubbleMargin;
    int z = kFirstTileZOrder;
    // Tiles are anchored at their left edge, so x is where the next one begins. A tile 100 wide is
    // drawn 58 wide and the next starts 53 further on, an overlap of 5.
    for (const std::string& letter : lettersOf(word)) {
        engine::Sprite& tile = bubble->addChild(makeTile(letter), z--);
        tile.setPosition({x, height / 2});
        x += tile.getContentSize().width * kTilePitch;
    }
    // The width is known only after the last tile. Three tiles of 100 end with x at 179, which
    // gives a bubble 204 wide.
    bubble->setContentSize({x + kBubbleMargin + kBubbleEndPadding, height});
    return bubble;
}

}  // namespace

ExtraWordsButton::ExtraWordsButton(ControlsView& view, ControlGate& gate)
    : _gate(gate), _pButton(view._pButtonExtra) {
    // The section is looked at only once the feature is active, and _pSectionInfo must be set by
    // then.
    _pButton->setVisible(saveManager()._strExtraWordsActivedState &&
                         !gamingManager()._pSectionInfo->ExtraWords.empty());
    gate.guard(*_pButton, [this] { onButtonExtraClicked(); });
    // Has to follow setVisible, because checkEffect does nothing for a hidden button.
    checkEffect();
}

void ExtraWordsButton::onButtonExtraClicked() {
    uiManager().showDialogByName(screens::ExtraWordsDialog);
    // The exchange lets the first click through and stops later ones, so the word list follows the
    // jar once per button object.
    if (!std::exchange(_bIsFirstOpenExtraWords, false)) return;
    _pButton->runAfter(kWordListDelay, [this] {
        // Asked again after the delay, as play may have stopped in that half second.
        if (_gate.isInPlay()) uiManager().showDialogByName(screens::ExtraWordsDetailInfoDialog);
    });
}

void ExtraWordsButton::checkEffect() {
    if (!_pButton->isVisible()) return;
    if (!isJarFull()) {
        _pButton->stopActionByTag(nExtraWordFlashActionTag);
        // The handle is not reset here. Starting the highlight again relies on it testing false
        // once its node is gone.
        if (_pExtraWordsButtonEffect) _pExtraWordsButtonEffect->removeFromParent();
    } else if (!_pExtraWordsButtonEffect) {
        _pExtraWordsButtonEffect = _pButton->addChild(create<ButtonEffectNode>());
        playHighlight();
    }
}

void ExtraWordsButton::refreshTheme() {
    if (_pExtraWordsButtonEffect) playHighlight();
}

void ExtraWordsButton::playHighlight() {
    _pExtraWordsButtonEffect->setPosition(themeLayout().extraEffect.pos);
    _pExtraWordsButtonEffect->playAni("theme");
    // Ends a pulse that is still running, since two of them would both drive the button's scale.
    _pButton->stopActionByTag(nExtraWordFlashActionTag);
    _pButton->runAction(act::repeatForever(act::sequence(
                            {act::scaleTo(kPulseSeconds, kPulseScale), act::scaleTo(kPulseSeconds, 1)})),
                        nExtraWordFlashActionTag);
}

void ExtraWordsButton::showPreview(const std::string& word) {
    engine::Sprite& bubble = _pButton->addChild(makeBubble(word));
    bubble.setAnchorPoint({0.5f, 1});
    bubble.setPosition({_pButton->getContentSize().width / 2, 0});
    bubble.setScale(0);
    // Lasts 1.1 seconds in all and then removes itself. Words that arrive quickly each get a
    // bubble of their own.
    bubble.runAction(act::sequence({act::scaleTo(0.2f, kBubbleScale, Ease::kBackOut), act::delay(0.7f),
                                    act::scaleTo(0.2f, 0, Ease::kBackIn), act::removeSelf()}));
}

}  // namespace glyphora
