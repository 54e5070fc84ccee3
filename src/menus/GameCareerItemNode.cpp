/*
 * Fills one side of a two-sided layout from a career record and its table row, and hides the other
 * side. When the first animation finishes, a record with coins gets a bubble. A tap on the sign or
 * the bubble then claims the coins through the career manager, while the node's own copy of the
 * record guards against a second claim.
 */
#include "menus/GameCareerItemNode.h"

#include <fmt/core.h>

#include <utility>

#include "core/Date.h"
#include "player/Library.h"

namespace glyphora {
namespace {

/// The badge of the daily bonus, which shows its number of days.
constexpr std::string_view kNumberedBadge = "b";

}  // namespace

void GameCareerItemNode::initView() {
    const Handle<engine::Node> otherSide = view().child(_kSide == Side::kLeft ? "Node_2" : "Node_1");
    otherSide->setVisible(false);
    view().play("born");

    // Career IDs count from 1 and the rows from 0.
    const GameCareerInfo& row = tables().TableGameCareer.at(_career.id - 1);
    const std::string& letter = row.UIInfo.theme;
    part<engine::Node>("piaodai_ani").setColor(row.UIInfo.flagColor);
    part<engine::Sprite>("icon").setSpriteFrame("GameCareerDialogViewRes1/icon_" + letter + ".png");
    part<engine::Sprite>("Image_diban").setSpriteFrame("GameCareerDialogViewRes1/diban_" + letter + ".png");

    auto& number = part<engine::Text>("Text_riqi");
    number.setVisible(letter == kNumberedBadge);
    number.setString(std::to_string(row.UnlockingCondition));
    number.setTextColor(row.UIInfo.fontColor);

    auto& text = part<engine::Text>("Text");
    // The GE library shows the FR text behind a "#"; the others go through forLibrary.
    text.setString(currentLibrary() == Language::GE ? "#" + row.Text.FR : forLibrary(row.Text));
    text.setTextColor(row.UIInfo.fontColor);

    const Date day = Date::at(_career.date);
    part<engine::Text>("Text_time").setString(fmt::format("{}.{:02}.{:02}", day.year, day.month, day.day));
}

void GameCareerItemNode::initContrl() {
    // The bubble floats beside the sign, and a player taps either.
    for (const char* name : {"Image_diban", "Node_coin"}) {
        auto& target = part<engine::Widget>(name);
        target.yieldToDrags(_fTouchMoveDisMax);
        target.onClick([this] { claim(); });
    }
}

void GameCareerItemNode::onFrameEvent(FrameEventFlags flags) {
    if (!flags.finish) return;
    view().play("loop", true);
    if (_career.coin == 0) return;
    auto& holder = part<engine::Node>("Node_coin");
    _pCoinNode = holder.addChild(create<GameCareerCoinItemNode>(_career.coin));
    _pCoinNode->setPosition(holder.getContentSize().middle());
}

void GameCareerItemNode::claim() {
    // The order matters: a tap before the bubble exists must leave the coins in place, and the
    // exchange zeroes them so that a second tap stops here.
    if (!_pCoinNode || std::exchange(_career.coin, 0) == 0) return;
    // _career is a copy, so the manager has to be told separately.
    gameCareerManager().takeCoin(_career.id);
    _pCoinNode->getCoin();
}

}  // namespace glyphora
