/*
 * Builds a list of ways to earn coins and places one row for each in a scroll view. Each row
 * carries its own action: the video row opens the video offer, and the challenge row, listed only
 * while the daily challenge is open, goes to the calendar.
 */
#include "rewards/DailyFreeDialog.h"

#include <fmt/core.h>

#include "core/Log.h"
#include "player/Lang.h"
#include "player/Library.h"
#include "rewards/FreeCoins.h"
#include "screen/SceneManager.h"
#include "screen/UIManager.h"

namespace glyphora {
namespace {

constexpr float kRowGap = 20;
constexpr float kRowIndent = 10;

}  // namespace

void DailyFreeDialog::initView() {
    // The video row is always present, which listRows() relies on when it measures the first item.
    std::vector<Row> rows{videoRow()};
    if (isDailyChallengeOpen()) rows.push_back(challengeRow());
    listRows(rows);
}

void DailyFreeDialog::initContrl() {
    closeOnClick(*view().Button_close);
    playEffect(strSoundOpenWindow);
}

DailyFreeDialog::Row DailyFreeDialog::videoRow() {
    const auto [least, most] = freeCoinsRange();
    return {
        .image = "zhixiao_shipin",
        .title = lang("LANG_CONST_DAILY_FREE_COINS_WINDOW_VEDIO_TITLE"),
        .desc = fmt::format("{}-{} {}", least, most, lang("LANG_CONST_DAILY_FREE_COINS_WINDOW_VEDIO_TEXT")),
        .onGo = [this] { offerVideo(); }};
}

DailyFreeDialog::Row DailyFreeDialog::challengeRow() {
    return {.image = "zhixiao_rili",
            .title = lang("LANG_CONST_DAILY_FREE_COINS_WINDOW_DAILY_CHALLENGE_TITLE"),
            .desc = lang("LANG_CONST_DAILY_FREE_COINS_WINDOW_DAILY_CHALLENGE_TEXT"),
            .onGo = [this] {
                sceneManager().gotoSession(kType::kSession::kCalendar);
                closeWithSound();
            }};
}

void DailyFreeDialog::listRows(const std::vector<Row>& rows) {
    engine::ScrollView& list = *view().ScrollView;
    std::vector<DailyFreeDialogItemNode*> items;
    for (const Row& row : rows) {
        items.push_back(&list.contentHolder().addChild(create<DailyFreeDialogItemNode>(row)));
    }

    // All rows come from the same node class, so the first one's size stands for the rest.
    const Size rowSize = items.front()->getSize();
    const float pitch = rowSize.height + kRowGap;
    // One gap on top plus a row and a gap for each item: two rows of height 100 need 20 + 2 * 120
    // = 260.
    list.setInnerContainerSize(
        {list.getContentSize().width, kRowGap + static_cast<float>(items.size()) * pitch});
    const Size inner = list.getInnerContainerSize();
    // Heights grow upwards and a row hangs from its top left. In an inner height of 260 the two
    // rows go to 240 and 120, which leaves a gap of 20 at the bottom.
    Vec2 place{(inner.width - rowSize.width) / 2 + kRowIndent, inner.height - kRowGap};
    for (DailyFreeDialogItemNode* item : items) {
        item->setPosition(place);
        place.y -= pitch;
    }
}

void DailyFreeDialog::offerVideo() {
    // The offer runs this when its watch button is clicked, not when the video ends. The wrapper
    // guards against the hub being gone by then.
    const Callback closeHub = whileAlive([this] {
        cclog("freehintsVedio watch callback!");
        closeWithSound();
    });
    uiManager().showDialogByName(
        screens::StimulateVedioNoteDialog,
        {.type = StimulateVedioNoteDialogArgs::Type::kFreehintsVedio, .watchCallback = closeHub});
}

}  // namespace glyphora
