#pragma once

#include "board/GridNode.h"
#include "challenge/Prince.h"

namespace glyphora {

/// The grid of the daily challenge. The prince speaks its praise, a wrong word costs one of the day's lives,
/// and the loss of the last leads to the revive offer or ends the day's chain.
class AnswerPrinceNode : public GridNode {
public:
    explicit AnswerPrinceNode(GridArgs args) : GridNode(args) {}

    void refreshTheme() override;

private:
    void initTouchEvent() override { setTouchEnabled(true); }
    void initView() override;

    bool onTouchBegin(Vec2 point) override;
    void onTouchMoved(Vec2 point) override { _skeletonNode->drag(point); }
    void onTouchEnded(Vec2 point) override;
    void onTouchCancelled() override { _skeletonNode->endDrag(); }

    SavedPlay loadPlay() const override;
    void logRestoredPlay(const SavedPlay& play) const override;
    void storeWords(const std::vector<std::string>& words, int combo) override;
    void storeHints(const std::vector<std::string>& cellKeys) override;
    bool recognisesExtraWords() const override;
    void onAnswerFound(int combo) override;
    void onWrongWord() override;
    bool checkDefeat() override;
    void onCleared() override;

    void createPrinceNode(bool first);
    void showContinueDialog();
    void revive();
    void gameOver();

    Handle<Prince> _skeletonNode;
};

}  // namespace glyphora
