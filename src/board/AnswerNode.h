#pragma once

#include "board/GridNode.h"

namespace glyphora {

/// The grid of a normal level. Its progress is kept for the furthest level and for hidden levels only, and
/// its clear pays the reward, opens the level-clear dialog and unlocks what follows.
class AnswerNode : public GridNode {
public:
    explicit AnswerNode(GridArgs args) : GridNode(args) {}

private:
    void initView() override;
    void initContrl() override;

    SavedPlay loadPlay() const override;
    void storeWords(const std::vector<std::string>& words, int combo) override;
    void storeHints(const std::vector<std::string>& cellKeys) override;
    float hintedLetterScale() const override { return 0.96f; }
    void onAnswerFound(int combo) override;
    void onWrongWord() override;
    void onCleared() override;

    /// Wrong words since the last right one, or since an interstitial was last asked for.
    int _nComboErrorNum1 = 0;
};

}  // namespace glyphora
