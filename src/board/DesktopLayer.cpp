/*
 * Assembles a level's board and routes touches through it: a touch may start a stroke on the
 * wheel, and lifting the finger has the grid judge the word before the wheel lets go of its tiles.
 * The theme number must be taken before the view is built, because the grid, the preview and the
 * first dressing use it. What the board may do is asked of the gaming manager afresh each time:
 * whether this is its current board, and whether the game is on.
 */
#include "board/DesktopLayer.h"

#include "board/AnswerNode.h"
#include "board/DictionaryNode.h"
#include "data/Tables.h"
#include "level/Controls.h"
#include "level/GamingManager.h"
#include "player/Library.h"
#include "player/ScreenFit.h"
#include "screen/UIManager.h"

namespace glyphora {
namespace {

constexpr int kHandZ = 10;
constexpr int kDictionaryZ = 20;

}  // namespace

DesktopLayer::DesktopLayer()
    : WithView("DesktopLayer"), _level(*gamingManager()._pSectionInfo), _kMode(gamingManager()._kMode) {}

void DesktopLayer::initView() {
    // The order follows the needs: the preview hangs on the grid, the wheel takes the preview, and
    // the hand takes the wheel.
    _pAnswerNode = addChild(createGrid());
    _pAnswerNode->setPosition({VisibleRect::width() / 2, VisibleRect::height() * kGridHeightShare});
    _pAnswerNode->setScale(getAdaptationScale());

    _pPreviewNode = _pAnswerNode->addChild(create<PreviewNode>(_nThemeID));
    const Vec2 lowerEdge{0, -_pAnswerNode->getPanel().getContentSize().height / 2};
    _pPreviewNode->setPosition(lowerEdge + themeInfo(_nThemeID).UIInfo.answerZone.previewOffset);

    _pWheel = addChild(create<Wheel>(_level, _kMode, *_pPreviewNode));
    _pSpriteHand = addChild(std::make_unique<HandGuide>(*_pWheel), kHandZ);
    if (currentLibrary() == Language::EN) {
        DictionaryNode& dictionary = addChild(create<DictionaryNode>(), kDictionaryZ);
        _pDicNode = {dictionary, dictionary};
    }
    dress();
}

std::unique_ptr<GridNode> DesktopLayer::createGrid() {
    if (_kMode == kType::kMode::kChallenge) {
        // If the registry makes no grid for a challenge, the ordinary one below takes its place.
        if (auto grid = uiManager().getRegistry().create(screens::AnswerPrinceNode, {this})) return grid;
    }
    return create<AnswerNode>(GridArgs{this});
}

void DesktopLayer::takeTheme() {
    _nThemeID = gamingManager().effectiveThemeID();
    _themeSheets = SheetSet(themeSheetSet(_nThemeID));
}

// Leaves out the grid and the preview: when the board is built, the grid dresses itself in its own
// initView and the preview is created with the theme number. Only a later change of theme has to
// reach them.
void DesktopLayer::dress() {
    view().refreshTheme(_nThemeID);
    _pWheel->refreshTheme(_nThemeID);
}

void DesktopLayer::refreshTheme() {
    interruptGuide();
    takeTheme();
    dress();
    _pAnswerNode->refreshTheme();
    _pPreviewNode->refreshTheme(_nThemeID);
}

void DesktopLayer::update(float dt) {
    WithView::update(dt);
    if (isInPlay()) _pAnswerNode->update(dt);
    if (isPlaying()) _pSpriteHand->guideOperate();
}

bool DesktopLayer::isInPlay() const {
    return gamingManager()._pDesktopLayer.get() == this;
}

bool DesktopLayer::isPlaying() const {
    return isInPlay() && gamingManager()._kMoment == kType::kMoment::kGame;
}

Controls* DesktopLayer::getControls() const {
    return isInPlay() ? gamingManager()._pDesktopUILayer.get() : nullptr;
}

bool DesktopLayer::isSuperHintMaskShowed() const {
    return getControls() && getControls()->isSuperHintMaskShowed();
}

bool DesktopLayer::takesStrokes() {
    return isPlaying() && !gamingManager().isOutOfLives() && !_pAnswerNode->isAllWordsShown() &&
           !isSuperHintMaskShowed() && !isDictionaryShowing();
}

bool DesktopLayer::onTouchBegin(Vec2 point) {
    // Comes before the new stroke: with no touch standing, it also releases tiles that a cancelled
    // stroke still holds.
    interruptGuide();
    _bIsTouching = takesStrokes() && _pWheel->beginStroke(point);
    return _bIsTouching;
}

void DesktopLayer::onTouchMoved(Vec2 point) {
    // A level that ends under the finger wipes the lines instead of drawing on.
    isPlaying() ? _pWheel->moveStroke(point) : _pWheel->clearAllLines();
}

void DesktopLayer::onTouchEnded(Vec2) {
    _bIsTouching = false;
    if (isPlaying()) _pWheel->clearAllIndexInQueue(_pAnswerNode->checkAnswer(_pWheel->getCurWordContent()));
}

void DesktopLayer::showGuide() {
    if (_kMode != kType::kMode::kNormal || !isPlaying() || _bIsTouching || uiManager().isDialogShowing())
        return;
    interruptGuide();
    if (const auto word = _pAnswerNode->getAnswerFromLeft()) _pSpriteHand->trace(*word);
}

void DesktopLayer::interruptGuide() {
    _pSpriteHand->finish();
    // A cancelled touch leaves its stroke standing, and its tiles would take no further touch.
    if (!_bIsTouching) _pWheel->clearAllIndexInQueue(StrokeResult::kIdle);
}

}  // namespace glyphora
