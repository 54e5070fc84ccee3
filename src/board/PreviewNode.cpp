/*
 * Spells a word as a row of small tiles on a bar whose width follows their number. `addLetter` and
 * `removeEndLetter` change the row, `removeAllLetters` shows the background that fits the result
 * for a moment, and `resetShow` brings back the empty, hidden bar. `_pVerdict` is set only while
 * such a background shows, which tells `addLetter` that the tiles still belong to the finished
 * word.
 */
#include "board/PreviewNode.h"

#include "board/ThemeArt.h"
#include "data/ThemeInfo.h"

namespace glyphora {
namespace {

constexpr float kPreviewScale = 0.85f;
constexpr float kTileScale = 0.58f;
/// Of a tile's picture. Less than its scale, so neighbours overlap a little.
constexpr float kTileSpacing = 0.53f;
constexpr float kBarPadding = 20;
constexpr int kFirstTileZ = 99;
constexpr Vec2 kTwitch{20, 0};
constexpr float kSlideTime = 0.15f;
constexpr float kVerdictTime = 0.2f;

}  // namespace

void PreviewNode::initView() {
    setScale(kPreviewScale);
    refreshTheme(_nThemeID);
}

void PreviewNode::refreshTheme(int themeID) {
    _nThemeID = themeID;
    const auto dress = [themeID](engine::Sprite& image, const std::string& look) {
        image.setSpriteFrame(themeFrame(themeID, "gaming_box9_" + look + "_001.png"));
    };
    dress(bar(), "default");
    dress(*view()._pImagePreviewCorrect, "correct");
    dress(*view()._pImagePreviewExtra, "extra");
    dress(*view()._pImagePreviewError, "error");
    dress(*view()._pImagePreviewExist, "repeat");
    // The tiles on the bar carry pictures of the theme they were added under, so they are removed.
    resetShow();
}

void PreviewNode::addLetter(const std::string& letter) {
    // Has to come before the index is read, or the new letter would be counted on from the old
    // word.
    if (_pVerdict) resetShow();
    const std::size_t index = _tLetters.size();
    auto& tile =
        bar().addChild(std::make_unique<engine::Sprite>(themeFrame(_nThemeID, "theme_letter_bg04.png")),
                       kFirstTileZ - static_cast<int>(index));
    tile.add<engine::Sprite>(glyphFrame(_nThemeID, letter)).setPosition(tile.getContentSize().middle());
    tile.setScale(kTileScale);
    _tLetters.emplace_back(tile);
    fitBar();

    // The first tile slides in from 20 units to the left, each later one out from under the tile
    // before it, which has the higher z order.
    tile.setPosition(index == 0 ? placeOf(0) - kTwitch : _tLetters[index - 1]->getPosition());
    tile.setOpacity(0);
    tile.runAction(act::together({act::fadeIn(kSlideTime), act::moveTo(kSlideTime, placeOf(index))}));
    for (std::size_t earlier = 0; earlier < index; ++earlier) {
        engine::Sprite& neighbour = *_tLetters[earlier];
        // This may cut off a neighbour's own fade-in, so its opacity is set to full below. The
        // neighbour then jumps 20 units to the right and slides back to its place.
        neighbour.stopAllActions();
        neighbour.setOpacity(engine::kOpaque);
        neighbour.setPosition(placeOf(earlier) + kTwitch);
        neighbour.runAction(act::moveTo(kSlideTime, placeOf(earlier)));
    }
}

void PreviewNode::removeEndLetter() {
    // `fitBar` and `placeOf` read the first tile, so a row that would become empty is reset
    // instead.
    if (_tLetters.size() <= 1) return resetShow();
    _tLetters.back()->removeFromParent();
    _tLetters.pop_back();
    fitBar();
}

void PreviewNode::removeAllLetters(StrokeResult result) {
    _pVerdict = backgroundOf(result);
    // A result without a background, such as `kIdle`, empties the bar at once.
    if (!_pVerdict) return resetShow();
    _pVerdict->setVisible(true);
    _pVerdict->setContentSize(bar().getContentSize());
    _pVerdict->setPosition(bar().getContentSize().middle());
    bar().runAfter(kVerdictTime, [this] { resetShow(); });
}

Handle<engine::Sprite> PreviewNode::backgroundOf(StrokeResult result) const {
    switch (result) {
        case StrokeResult::kCorrect: return view()._pImagePreviewCorrect;
        case StrokeResult::kExtraCorrect: return view()._pImagePreviewExtra;
        case StrokeResult::kError: return view()._pImagePreviewError;
        case StrokeResult::kExist:
        case StrokeResult::kExtraExist: return view()._pImagePreviewExist;
        case StrokeResult::kIdle: break;
    }
    return nullptr;
}

// Needs at least one tile. With tiles 100 wide, three letters take 3 * 53 = 159, and the padding
// makes the bar 199 wide.
void PreviewNode::fitBar() {
    const Size tile = _tLetters.front()->getContentSize();
    const float row = static_cast<float>(_tLetters.size()) * kTileSpacing * tile.width;
    bar().setContentSize({row + 2 * kBarPadding, tile.height});
    bar().setVisible(true);
}

// The centre of a tile, counted from the bar's left edge. With tiles 100 wide the first three
// stand at 46.5, 99.5 and 152.5, which leaves 46.5 on the right of a bar of 199.
Vec2 PreviewNode::placeOf(std::size_t index) const {
    const Size tile = _tLetters.front()->getContentSize();
    return {kBarPadding + (static_cast<float>(index) + 0.5f) * kTileSpacing * tile.width, tile.height / 2};
}

void PreviewNode::resetShow() {
    if (_pVerdict) _pVerdict->setVisible(false);
    _pVerdict = nullptr;
    for (const auto& tile : _tLetters) tile->removeFromParent();
    _tLetters.clear();
    bar().stopAllActions();
    bar().setVisible(false);
}

}  // namespace glyphora
