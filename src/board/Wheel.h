#pragma once

#include <vector>

#include "board/LetterNode.h"
#include "board/LineNode.h"
#include "board/PreviewNode.h"
#include "data/LevelRows.h"

namespace glyphora {

/// The letter tiles on their disc, and the stroke that is drawn across them, which it mirrors in the
/// preview. Its points are the screen's. The board decides when a finger, or the guide's hand, may draw.
class Wheel : public Node {
public:
    Wheel(const SectionInfo& level, kType::kMode mode, PreviewNode& preview)
        : Node("Wheel"), _level(level), _kMode(mode), _preview(preview) {}

    /// Returns true when a tile at the point starts a stroke.
    bool beginStroke(Vec2 point);
    /// Takes the tile at the point, or steps back when it is the one before the head.
    void moveStroke(Vec2 point);
    /// Plays the verdict on the stroke's tiles and in the preview. Without a stroke nothing happens.
    void clearAllIndexInQueue(StrokeResult result);
    std::string getCurWordContent() const;
    void clearAllLines();

    /// The places of the tiles that spell a word, each tile used once. Empty when they cannot spell it.
    std::vector<Vec2> placesOf(const std::string& word) const;

    /// Returns false, and moves nothing, while a tile is busy.
    bool randomLetterNodes();
    /// Lets the tiles burst, one after another. Only the first call acts.
    void disappearAllLetters();
    bool isAllLettersDisappeared() const { return _bIsAllLettersDisappeared; }

    void refreshTheme(int themeID);

private:
    struct Letter {
        Handle<LetterNode> tile;
        Handle<LineNode> line;
    };

    void initView() override;
    void addLetterAndLine2Nodes(const std::string& letter, Vec2 place);

    const Letter& fromHead(std::size_t steps) const { return _tLetterNodes[_tIndexQueue.rbegin()[steps]]; }
    bool isIndexExistInQueue(std::size_t index) const;
    /// The tile is the one before the head.
    bool isLastIndexInQueue(std::size_t index) const;
    void refreshLine(Vec2 point);
    void addNewIndexInQueue(std::size_t index);
    void cancelCurIndexInQueue();
    void disappear(LetterNode& tile);

    const SectionInfo& _level;
    const kType::kMode _kMode;
    PreviewNode& _preview;
    Handle<engine::Sprite> _nodeBgSprite;
    std::vector<Letter> _tLetterNodes;
    /// The stroke: positions in `_tLetterNodes` in the order taken, the head last.
    std::vector<std::size_t> _tIndexQueue;
    int _nThemeID = 0;
    bool _bIsShowingDisappearAllLetters = false;
    bool _bIsAllLettersDisappeared = false;
};

}  // namespace glyphora
