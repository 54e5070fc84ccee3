#pragma once

#include "board/DesktopLayerViewCsb.h"
#include "board/GridNode.h"
#include "board/HandGuide.h"
#include "board/Wheel.h"
#include "level/Board.h"

namespace glyphora {

/// The board of a level: scenery, answer grid, word preview and letter wheel. It hands the word of each
/// finished stroke to the grid and plays the verdict back on the wheel. Once its level has been left it
/// still stands on the scene for a few frames, and then acts on nothing.
class DesktopLayer : public WithView<Layer, DesktopLayerViewCsb>, public Board {
public:
    DesktopLayer();

    GridNode& getAnswerNode() override { return *_pAnswerNode; }
    DictionaryPanel* getDicNode() override { return _pDicNode.get(); }
    bool randomLetterNodes() override { return _pWheel->randomLetterNodes(); }
    void showGuide() override;
    void interruptGuide() override;
    void refreshTheme() override;

    void update(float dt) override;

    const SectionInfo& getLevel() const { return _level; }
    int getThemeID() const { return _nThemeID; }
    Wheel& getWheel() const { return *_pWheel; }
    Vec2 getPreviewNodePosOnScreen() const { return _pPreviewNode->getBarPosOnScreen(); }

    /// This is the board of the level in play.
    bool isInPlay() const;
    /// And that level has begun and not ended.
    bool isPlaying() const;
    /// Null unless the board is in play and its controls are built.
    Controls* getControls() const;
    bool isSuperHintMaskShowed() const;

private:
    void initTouchEvent() override { setTouchEnabled(true); }
    void initData() override { takeTheme(); }
    void initView() override;

    bool onTouchBegin(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    void onTouchCancelled() override { _bIsTouching = false; }

    std::unique_ptr<GridNode> createGrid();
    void takeTheme();
    void dress();
    bool takesStrokes();

    const SectionInfo& _level;
    const kType::kMode _kMode;
    int _nThemeID = 0;
    /// Held here too, since the board's animations outlast the session that loaded them.
    SheetSet _themeSheets;
    Handle<GridNode> _pAnswerNode;
    Handle<PreviewNode> _pPreviewNode;
    Handle<Wheel> _pWheel;
    Handle<HandGuide> _pSpriteHand;
    Handle<DictionaryPanel> _pDicNode;
    bool _bIsTouching = false;
};

}  // namespace glyphora
