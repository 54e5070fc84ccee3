#pragma once

#include <vector>

#include "engine/Sprite.h"
#include "level/AnswerGrid.h"
#include "screen/Node.h"

namespace glyphora {

struct PreviewNodeViewCsb : Csb {
    using Csb::Csb;
    Handle<engine::Sprite> _pImagePreviewDefault = child("Image_preview_default");
    Handle<engine::Sprite> _pImagePreviewCorrect = child("Image_preview_correct");
    Handle<engine::Sprite> _pImagePreviewExtra = child("Image_preview_extra");
    Handle<engine::Sprite> _pImagePreviewError = child("Image_preview_error");
    Handle<engine::Sprite> _pImagePreviewExist = child("Image_preview_exist");
};

/// The bar under the grid that spells the stroke's word, and takes the colour of its verdict for a moment.
class PreviewNode : public WithView<Node, PreviewNodeViewCsb> {
public:
    explicit PreviewNode(int themeID) : WithView("PreviewNode"), _nThemeID(themeID) {}

    /// A verdict that still shows makes way for the new word.
    void addLetter(const std::string& letter);
    void removeEndLetter();
    void removeAllLetters(StrokeResult result);
    /// Also empties the bar.
    void refreshTheme(int themeID);

    Vec2 getBarPosOnScreen() const { return bar().getWorldPosition(); }

private:
    void initView() override;

    engine::Sprite& bar() const { return *view()._pImagePreviewDefault; }
    /// Empty for a result that has no colour.
    Handle<engine::Sprite> backgroundOf(StrokeResult result) const;
    void fitBar();
    Vec2 placeOf(std::size_t index) const;
    void resetShow();

    std::vector<Handle<engine::Sprite>> _tLetters;
    /// The background of the verdict, while it shows.
    Handle<engine::Sprite> _pVerdict;
    int _nThemeID;
};

}  // namespace glyphora
