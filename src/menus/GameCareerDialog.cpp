/*
 * Builds a scrolling timeline from the career records in one pass when the dialog opens. The
 * records give the number of path tiles, the place and side of the entries, and the height of the
 * scrolled content. Taking coins is left to the entries themselves; the close callback tells the
 * opener when to look again.
 */
#include "menus/GameCareerDialog.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/Log.h"
#include "menus/GameCareerItemNode.h"
#include "player/ScreenFit.h"

namespace glyphora {
namespace {

constexpr float kTileHeight = 581;
// Half a tile for an entry, so one tile spans a left and a right one.
constexpr float kEntryStep = kTileHeight / 2;
constexpr float kEntryWidth = 724;
constexpr float kHeadroom = 40;
constexpr int kFewestEntriesOfPath = 5;

}  // namespace

void GameCareerDialog::initView() {
    const std::vector<CareerRecord>& records = gameCareerManager().getDatas();
    const int count = static_cast<int>(records.size());
    cclog("careerCount:" + std::to_string(count));
    fitToScreen();
    addPath(count);

    engine::ScrollView& list = *view().ScrollView;
    const float width = list.getContentSize().width;
    for (int k = count; k >= 1; --k) {
        // Counted from the oldest, so that a new record moves no other to the far side.
        const auto side = k % 2 == 1 ? GameCareerItemNode::Side::kLeft : GameCareerItemNode::Side::kRight;
        auto& entry = list.contentHolder().addChild(create<GameCareerItemNode>(side, records[k - 1]));
        entry.setPosition({(width - kEntryWidth) / 2 + 10, k * kEntryStep});
    }
    // Three records put the topmost entry at 871.5 and make the content 911.5 high.
    list.setInnerContainerSize({width, count * kEntryStep + kHeadroom});
}

void GameCareerDialog::addPath(int entries) {
    engine::ScrollView& list = *view().ScrollView;
    // Rounds up to whole tiles: 7 entries need 4, while 1 to 5 entries get 3.
    const int tiles = (std::max(entries, kFewestEntriesOfPath) + 1) / 2;
    const float start = entries % 2 == 0 ? -180 : -160;
    // One more at each end, for when the list is pulled beyond it.
    for (int i = tiles + 1; i >= 0; --i) {
        auto& tile = list.contentHolder().addChild(
            std::make_unique<engine::Sprite>("GameCareerDialogViewRes1/shengya_loop.png"), -1);
        tile.setPosition({list.getContentSize().width / 2, start + i * kTileHeight});
    }
}

void GameCareerDialog::fitToScreen() {
    const float scale = getAdaptationScale();
    const Size size = view().ScrollView->getContentSize();
    view().Node_1->setScale(scale);
    // The window grows as the scale shrinks: at a scale of 0.8, a height of 1000 becomes 1250 and
    // the node moves by 62.5.
    view().ScrollView->setContentSize({size.width, size.height / scale});
    view().Node_1->setPositionY((size.height / scale - size.height) / 4);
    view().Button_close->setPositionX(view().Button_close->getPosition().x * (1 + scale) / 2);
    view().guanka_bg->setPositionY(view().guanka_bg->getPosition().y - getNotchDrop());
}

void GameCareerDialog::initContrl() {
    view().Button_close->onClick([this] {
        // The callback is optional and runs before the close begins.
        if (_tArgs.closeCallback) _tArgs.closeCallback();
        closeWithSound();
    });
    playEffect(strSoundOpenWindow);
}

}  // namespace glyphora
