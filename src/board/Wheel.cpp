/*
 * Builds one tile and one line per letter from the level's layout and turns touch points into a
 * stroke, a queue of tile indexes whose last entry is the head. Each step forward or back changes
 * the tile, its line and the preview together, so the three stay in step. A stroke runs from
 * beginStroke through moveStroke to clearAllIndexInQueue, and getCurWordContent has to be read
 * before that last call empties the queue.
 */
#include "board/Wheel.h"

#include <algorithm>

#include "board/ThemeArt.h"
#include "core/AudioManager.h"
#include "core/Helpers.h"
#include "core/Text.h"
#include "data/Tables.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/ScreenFit.h"

namespace glyphora {
namespace {

/// The share of the bottom inset by which the disc is raised.
constexpr float kDiscLift = 0.15f;
constexpr float kDisappearStagger = 0.1f;
constexpr float kDisappearTime = 1;

// A result that is neither correct, extra correct nor an error sends the tile straight back to
// idle.
LetterState tileStateAfter(StrokeResult result) {
    if (result == StrokeResult::kCorrect || result == StrokeResult::kExtraCorrect)
        return LetterState::kCorrect;
    return result == StrokeResult::kError ? LetterState::kError : LetterState::kIdle;
}

}  // namespace

void Wheel::initView() {
    _nodeBgSprite = add<engine::Sprite>();
    _nodeBgSprite->setName("Sprite_disc");
    _nodeBgSprite->setPosition(wheelCentre() + Vec2{0, kDiscLift * cst::helpFunc().getSafeBottom()});
    _nodeBgSprite->setScale(getAdaptationScale());

    const std::string& file = _level.LettersInitialLocation;
    // The extension is cut off at the last dot. Without a dot rfind returns npos and substr keeps
    // the whole name.
    const auto layout = engine::View::load(file.substr(0, file.rfind('.')));
    const Csb places(*layout);
    for (const std::string& letter : _level.Letters) {
        // The layout's nodes count from 1. The size is read before the tile is added, so the first
        // letter takes Node_1.
        const std::size_t number = _tLetterNodes.size() + 1;
        const Handle<engine::Node> offset = places.child("Node_" + std::to_string(number));
        addLetterAndLine2Nodes(letter, wheelCentre() + offset->getPosition() * getAdaptationScale());
    }
}

void Wheel::addLetterAndLine2Nodes(const std::string& letter, Vec2 place) {
    LetterNode& tile =
        addChild(create<LetterNode>(static_cast<int>(_tLetterNodes.size()) + 1, letter, place));
    // Tile and line share one entry, so a single index in the stroke reaches both.
    _tLetterNodes.push_back({tile, addChild(create<LineNode>(tile), 1)});
}

void Wheel::refreshTheme(int themeID) {
    _nThemeID = themeID;
    _nodeBgSprite->setSpriteFrame(themeFrame(themeID, "theme_desktop_bg_003.png"));
    for (const auto& [tile, line] : _tLetterNodes) {
        tile->refreshTheme(themeID);
        line->setColor(themeInfo(themeID).LineInfo.color);
    }
}

bool Wheel::beginStroke(Vec2 point) {
    for (std::size_t index = 0; index < _tLetterNodes.size(); ++index) {
        if (!_tLetterNodes[index].tile->doOnTouchBegin(point)) continue;
        addNewIndexInQueue(index);
        return true;
    }
    return false;
}

void Wheel::moveStroke(Vec2 point) {
    for (std::size_t index = 0; index < _tLetterNodes.size(); ++index) {
        // A tile not yet in the queue joins it, even as the first one. With the queue 4, 2, 0 a
        // point on tile 2 drops 0, while a point on 0 or 4 changes nothing.
        if (!_tLetterNodes[index].tile->getTouchRectWhenTouchMove().contains(point)) continue;
        if (!isIndexExistInQueue(index)) {
            addNewIndexInQueue(index);
            continue;
        }
        if (isLastIndexInQueue(index)) cancelCurIndexInQueue();
        break;
    }
    // The free end follows the point only while there is a stroke, because fromHead needs a filled
    // queue.
    if (!_tIndexQueue.empty()) refreshLine(point);
}

bool Wheel::isIndexExistInQueue(std::size_t index) const {
    return contains(_tIndexQueue, index);
}

bool Wheel::isLastIndexInQueue(std::size_t index) const {
    // The size test comes first: rbegin()[1] exists only from two entries on.
    return _tIndexQueue.size() > 1 && _tIndexQueue.rbegin()[1] == index;
}

void Wheel::refreshLine(Vec2 point) {
    fromHead(0).line->toState(LineState::kOperate);
    fromHead(0).line->doOnTouchMoved(point);
    if (_tIndexQueue.size() > 1) fromHead(1).line->bendTowards(point);
}

void Wheel::addNewIndexInQueue(std::size_t index) {
    LetterNode& tile = *_tLetterNodes[index].tile;
    tile.toState(LetterState::kConnect);
    // The old head's line is tied to the new tile before the push, since afterwards fromHead(0)
    // would already be the new tile.
    if (!_tIndexQueue.empty()) fromHead(0).line->toState(LineState::kConnect, tile.getPosition());
    _tIndexQueue.push_back(index);
    _preview.addLetter(tile.getLetter());
}

void Wheel::cancelCurIndexInQueue() {
    // The head is reset before it is popped. The line of the tile that becomes the head is still
    // connected here; refreshLine, which moveStroke calls next, sets it back to following the
    // point.
    fromHead(0).tile->toState(LetterState::kIdle);
    fromHead(0).line->toState(LineState::kIdle);
    _tIndexQueue.pop_back();
    _preview.removeEndLetter();
}

void Wheel::clearAllIndexInQueue(StrokeResult result) {
    if (_tIndexQueue.empty()) return;
    for (const std::size_t index : _tIndexQueue) _tLetterNodes[index].tile->toState(tileStateAfter(result));
    _tIndexQueue.clear();
    clearAllLines();
    _preview.removeAllLetters(result);
}

void Wheel::clearAllLines() {
    for (const Letter& letter : _tLetterNodes) letter.line->toState(LineState::kIdle);
}

std::string Wheel::getCurWordContent() const {
    std::string word;
    for (const std::size_t index : _tIndexQueue) word += _tLetterNodes[index].tile->getLetter();
    return word;
}

std::vector<Vec2> Wheel::placesOf(const std::string& word) const {
    // Each match is erased from this copy, so a repeated letter needs a second tile. With tiles A,
    // B, A the word ABA takes the first A, B, then the other A.
    std::vector<Letter> unused = _tLetterNodes;
    std::vector<Vec2> places;
    for (const std::string& wanted : lettersOf(word)) {
        const auto found = std::find_if(unused.begin(), unused.end(), [&](const Letter& letter) {
            return letter.tile->getLetter() == wanted;
        });
        if (found == unused.end()) return {};
        places.push_back(found->tile->getPlace());
        unused.erase(found);
    }
    return places;
}

bool Wheel::randomLetterNodes() {
    std::vector<Vec2> places;
    // Every tile is checked before the first one moves, so a refusal leaves the whole wheel as it
    // was.
    for (const Letter& letter : _tLetterNodes) {
        if (!letter.tile->isState(LetterState::kIdle)) return false;
        places.push_back(letter.tile->getPlace());
    }
    for (const Letter& letter : _tLetterNodes) {
        // A drawn place is erased below, so no two tiles get the same one. A tile may draw the
        // place it already has.
        const auto drawn = places.begin() + getRandomNumBetween(0, static_cast<int>(places.size()) - 1);
        letter.tile->toState(LetterState::kAppear, {.posDes = *drawn});
        places.erase(drawn);
    }
    return true;
}

void Wheel::disappearAllLetters() {
    if (_bIsShowingDisappearAllLetters) return;
    _bIsShowingDisappearAllLetters = true;
    // Starting one step below zero lets the first tile burst at 0. Five tiles burst at 0, 0.1,
    // 0.2, 0.3 and 0.4 seconds, and the flag is set at 1.4.
    float delay = -kDisappearStagger;
    for (const Letter& letter : _tLetterNodes) {
        runAfter(delay += kDisappearStagger, [this, tile = letter.tile] { disappear(*tile); });
    }
    runAfter(delay + kDisappearTime, [this] { _bIsAllLettersDisappeared = true; });
}

void Wheel::disappear(LetterNode& tile) {
    tile.toState(LetterState::kDisappear);
    const bool challenge = _kMode == kType::kMode::kChallenge;
    playLetterEffect(*this, challenge ? "AnswerChallengeLetterEffect" : "AnswerLetterEffect", _nThemeID,
                     tile.getPosition());
    playEffect(strSoundCorrect);
}

}  // namespace glyphora
