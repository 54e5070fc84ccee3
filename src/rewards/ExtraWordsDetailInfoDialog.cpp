/*
 * Picks the extra words to show from the level in play and lays them out in a grid of three
 * columns. initData() fills the word list and the all-found flag, which initView() and listWords()
 * then only read, so it has to run first.
 */
#include "rewards/ExtraWordsDetailInfoDialog.h"

#include "core/Helpers.h"
#include "level/GamingManager.h"
#include "player/Lang.h"
#include "player/SaveManager.h"

namespace glyphora {
namespace {

constexpr const char* kCellFrame = "ExtraWordsDetailInfoDialogViewRes1/extra_di.png";
constexpr int kColumns = 3;
constexpr float kMargin = 20;
constexpr float kGap = 5;
constexpr float kWordFontSize = 20;
constexpr Color kWordColor{115, 61, 16};

// The cell is anchored at its top left, so the caller can give offsets from the top of the list,
// and the word is centred in it.
void addCell(engine::Node& list, const std::string& word, Vec2 topLeft) {
    auto& cell = list.add<engine::Sprite>(kCellFrame);
    cell.setName("extra_di");
    cell.setAnchorPoint({0, 1});
    cell.setPosition(topLeft);

    auto& label = cell.add<engine::Text>(word, "text", kWordFontSize);
    label.setName("Text_word");
    label.setTextColor(kWordColor);
    label.setPosition({cell.getContentSize().width / 2, cell.getContentSize().height / 2});
}

}  // namespace

void ExtraWordsDetailInfoDialog::initData() {
    const SectionInfo* level = gamingManager()._pSectionInfo;
    // Without a level the list stays empty, and the view shows the note for no words.
    if (!level) return;
    int position = 0;
    for (const std::string& word : level->ExtraWords) {
        // Positions count from 1 and must advance for every word, so the increment sits in the
        // condition, which runs each time.
        if (!contains(saveManager()._tCurSectionExtraWordsIndexes, ++position)) _tWordsFound.push_back(word);
    }
    // A level with no extra words compares 0 with 0 and counts as all found.
    _bIsAllFound = _tWordsFound.size() == level->ExtraWords.size();
}

void ExtraWordsDetailInfoDialog::initView() {
    view()._pTextContent->setString(lang(_tWordsFound.empty() ? "LANG_EXTRA_WORDS_DETAIL_INFO_NOTE_NONE"
                                                              : "LANG_EXTRA_WORDS_DETAIL_INFO_NOTE"));
    view().Sprite_none->setVisible(_tWordsFound.empty());
    view().extra_di01->setVisible(_bIsAllFound);
    listWords();
}

void ExtraWordsDetailInfoDialog::listWords() {
    // A temporary sprite gives the cell size before any cell exists.
    const Size cell = engine::Sprite(kCellFrame).getContentSize();
    // Index 4 falls in row 1, column 1, one cell and one gap away from the corner both ways.
    const auto offsetOf = [&](int index) {
        const int row = index / kColumns;
        const int column = index % kColumns;
        return Vec2{column * (cell.width + kGap), row * (cell.height + kGap)};
    };
    const int count = static_cast<int>(_tWordsFound.size());

    engine::ScrollView& list = *view().ScrollView;
    // Adding kColumns - 1 rounds the rows up: 4 words ask for index 6, which starts row 2, so the
    // height covers two rows. With no words only the margin is left.
    list.setInnerContainerSize({list.getContentSize().width, offsetOf(count + kColumns - 1).y + kMargin});
    const float top = list.getInnerContainerSize().height;
    for (int index = 0; index < count; ++index) {
        const Vec2 offset = offsetOf(index);
        addCell(list.contentHolder(), _tWordsFound[index], {kMargin + offset.x, top - offset.y});
    }
    view().extra_xian->setPositionY(kMargin);
}

void ExtraWordsDetailInfoDialog::initContrl() {
    closeOnClick(*view()._pButtonClose);
    closeOnClick(*view()._pButtonOK);
    playEffect(strSoundOpenWindow);
}

}  // namespace glyphora
