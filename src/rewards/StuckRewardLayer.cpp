/*
 * Plays the box's opening, draws a random gift for the current level, shows it in a tip and then
 * hands it over. Timeline events drive the steps: the layer's own start event leads to `showTip`,
 * and the tip's finish event to `deliver`, which credits coins or opens part of the grid. The
 * particles it sends out carry the callback that closes the layer. `_bGiven` links the two ends:
 * `deliver` sets it once the gift has a target, and `closeSelf` counts the box only then.
 */
#include "rewards/StuckRewardLayer.h"

#include "core/Helpers.h"
#include "engine/Text.h"
#include "level/GamingManager.h"
#include "online/Advertising.h"
#include "player/FinanceManager.h"
#include "player/Lang.h"
#include "player/SaveManager.h"

namespace glyphora {
namespace {

constexpr int kTipZOrder = 9999;

struct StuckRewardTipCsb : Csb {
    using Csb::Csb;

    Handle<engine::Node> Node_1 = child("Node_1");
    Handle<engine::Text> coin_num = child("coin_num");
    Handle<engine::Sprite> tip = child("tip");
    Handle<engine::Text> tip_num = child("tip_num");
};

/// With neither letters nor coins, it is a whole word.
struct Gift {
    int letters = 0;
    int coins = 0;
};

Gift giftOf(HelpGiftType type) {
    switch (type) {
        case HelpGiftType::kThreeLetters: return {.letters = 3};
        case HelpGiftType::kOneLetter: return {.letters = 1};
        case HelpGiftType::kCoins80: return {.coins = 80};
        case HelpGiftType::kCoins40: return {.coins = 40};
        case HelpGiftType::kCoins20: return {.coins = 20};
        case HelpGiftType::kWord: break;
    }
    return {};
}

// Takes the last tier whose `Level` is below the level's number, so the table must be in ascending
// order and not empty. With tiers at 0, 10 and 30, level 10 still draws from the first and level
// 11 from the second. A level below them all gets the first tier.
HelpGiftType getLuckyBoxRewardsType(const SectionInfo& level) {
    const std::vector<HelpGiftInfo>& tiers = tables().TableHelpGift;
    const HelpGiftInfo* reached = &tiers.front();
    for (const HelpGiftInfo& tier : tiers) {
        if (tier.Level < level.Name) reached = &tier;
    }
    return randomItem(reached->Reward);
}

void announce(StuckRewardTipCsb& tip, Gift gift) {
    if (gift.coins > 0) {
        tip.coin_num->setString(std::to_string(gift.coins));
        tip.play("ani_01");
    } else if (gift.letters > 0) {
        tip.tip->setSpriteFrame("StuckRewardLayerViewRes1/letters_" + std::to_string(gift.letters) + ".png");
        tip.tip_num->setString(
            lang(gift.letters == 1 ? "LANG_DEATH_HELP_ONE_HINT" : "LANG_DEATH_HELP_THREE_HINT"));
        tip.play("ani_02");
    } else {
        tip.play("ani_03");
    }
}

/// Returns the places on the screen where the gift went: none when the grid had no use for it.
std::vector<Vec2> give(Gift gift, AnswerGrid& grid, const Controls& controls) {
    if (gift.coins > 0) {
        // The coins are credited before the particles start, so closing the layer during the
        // flight does not lose them.
        financeManager().addValueByFinanceType(kType::kFinance::kCoin, gift.coins);
        return {controls.getIconPosOnScreen()};
    }
    if (gift.letters > 0) return grid.getHintLetterPosition(gift.letters);
    if (const auto solved = grid.getHideWordPosition()) return {solved->position};
    return {};
}

void countOpenedBox() {
    SaveManager& save = saveManager();
    save.saveLuckyBoxTimes();
    save.saveLastLuckyBoxTime();
    if (save._ADSInfo->number(kType::kADSPosition::errorBlind) == 1) {
        showInterADS(kType::kADSPosition::errorBlind);
    }
}

}  // namespace

void StuckRewardLayer::initView() {
    view().play("born");
}

void StuckRewardLayer::onFrameEvent(FrameEventFlags flags) {
    if (!flags.start || isClosing()) return;
    const SectionInfo* level = gamingManager()._pSectionInfo;
    if (!level) return closeSelf();
    showTip(getLuckyBoxRewardsType(*level));
}

void StuckRewardLayer::showTip(HelpGiftType rewardType) {
    StuckRewardTipCsb tip(addChild(engine::View::load("StuckRewardTip"), kTipZOrder));
    announce(tip, giftOf(rewardType));
    // The binding `tip` ends with this method while its nodes stay on the scene, so the handler
    // keeps the handle `Node_1` instead.
    setFrameEventHandler(*tip._pNode, [this, rewardType, source = tip.Node_1](FrameEventFlags flags) {
        if (isClosing()) return;
        // The count restarts when the tip starts, not on delivery, so a box closed halfway through
        // the tip has used it up too.
        if (AnswerGrid* grid = gamingManager().getAnswerNode(); grid && flags.start)
            grid->resetLuckyBoxCount();
        if (flags.finish) deliver(rewardType, source->getWorldPosition());
    });
}

void StuckRewardLayer::deliver(HelpGiftType rewardType, Vec2 from) {
    AnswerGrid* grid = gamingManager().getAnswerNode();
    Controls* controls = gamingManager()._pDesktopUILayer.get();
    if (!grid || !controls) return closeSelf();

    const std::vector<Vec2> targets = give(giftOf(rewardType), *grid, *controls);
    if (targets.empty()) return closeSelf();
    _bGiven = true;
    for (const Vec2 target : targets) {
        controls->showFlyParticles("ParticleExtraWordFly.plist", from, target,
                                   whileAlive([this] { closeSelf(); }));
    }
}

// Without the guard a second call would count the box again, since the base's own check ends only
// the base method. Several targets make this common: three letters can mean three flights, each of
// which calls this.
void StuckRewardLayer::closeSelf() {
    if (isClosing()) return;
    Dialog::closeSelf();
    if (_bGiven) countOpenedBox();
}

}  // namespace glyphora
