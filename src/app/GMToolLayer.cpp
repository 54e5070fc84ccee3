/*
 * Shows the player's saved numbers in a developer panel and writes edited ones back. initView()
 * fills the fields, and the OK button runs apply(), which first looks up the section ID and stops
 * if it names no level. Only then does it store the fields that countIn() accepts, move the saved
 * place to that level, and leave the daily bonus and the screen log to helpers with rules of their
 * own. The panel slides in and out through onButtonGM(), which keeps its state in _bSwitch.
 */
#include "app/GMToolLayer.h"

#include "core/BuildSettings.h"
#include "core/Text.h"
#include "level/GamingManager.h"
#include "player/FinanceManager.h"
#include "player/Library.h"
#include "player/SaveManager.h"
#include "player/StoredFields.h"
#include "screen/SceneManager.h"
#include "screen/ScreenLog.h"

namespace glyphora {
namespace {

using kType::kFinance;

// Takes a wide integer so that counts, IDs and flags share one path; a bool arrives as 0 or 1.
void show(engine::Text& field, std::int64_t number) {
    field.setString(std::to_string(number));
}

void flash(engine::Node& node) {
    node.runAction(act::sequence({act::scaleTo(0.2f, 5), act::scaleTo(0.2f, 1)}));
}

/// Only what the store would give back at the next start.
std::optional<int> countIn(const engine::Text& field) {
    // Text that is no number, a negative number and one above kLargestCount all give nothing, so
    // "-3" changes nothing, while "0" is a real value and gets stored.
    const std::optional<int> number = parseNumber(field.getString());
    return number && *number >= 0 && *number <= kLargestCount ? number : std::nullopt;
}

}  // namespace

void GMToolLayer::initView() {
    const SaveManager& save = saveManager();
    view()._pNode->setPosition(VisibleRect::top());
    view().Text_version->setString(buildSettings().APPVersion);
    view().Text_hotfix_version_region->setString(buildSettings().versionRegion);
    show(*view().Text_uid, save._nUid);
    show(*view().TextField_coin, financeManager().getValueByFinanceType(kFinance::kCoin));
    show(*view().TextField_star, financeManager().getValueByFinanceType(kFinance::kStar));
    show(*view().TextField_section_try_num, save._nSectionsTryNum);
    show(*view().TextField_word_try_num, save._nWordsTryNum);
    show(*view().TextField_daily_bonus_times, save._nDailyBonusNum);
    show(*view().TextField_section_id, save._nSectionID);
    showPlace(save.getFurthestLevel());
    // The log exists only in builds with OPEN_SCREEN_LOG; otherwise the field keeps the text it
    // was loaded with.
    if (const engine::Node* log = ScreenLog::find())
        show(*view().TextField_open_screen_log, log->isVisible());
}

void GMToolLayer::showPlace(const SectionInfo& level) {
    show(*view().Text_chapter_index, level.ChapterID);
    show(*view().Text_section_index, level.SectionIndex);
}

void GMToolLayer::initContrl() {
    view().Button_gm->addTouchEventListener([this](engine::TouchEvent event) { onButtonGM(event); });
    view().Button_ok->onClick([this] { apply(); });
}

void GMToolLayer::onButtonGM(engine::TouchEvent event) {
    // This runs for every kind of touch event, not just the last, so the idle counters restart as
    // soon as the button is touched. Without level controls the check is skipped and the panel can
    // still be moved.
    if (Controls* controls = gamingManager()._pDesktopUILayer.get()) {
        controls->resetIdleCounters();
        if (!controls->canUIGoOnWorking()) return;
    }
    if (event != engine::TouchEvent::kEnded) return;
    // The flag flips first, so the direction follows the new state. The move is relative: with a
    // height of 600, opening moves by -600 and closing by +600, which cancel out.
    _bSwitch = !_bSwitch;
    const float height = view().ScrollView->getContentSize().height;
    view()._pNode->runAction(act::moveBy(0.5f, {0, _bSwitch ? -height : height}, Ease::kBackInOut));
}

void GMToolLayer::apply() {
    // The lookup stands before the first write, so a bad ID cannot leave the save half changed.
    const SectionInfo* level =
        findLevel(kType::kMode::kNormal, countIn(*view().TextField_section_id).value_or(0));
    if (!level) return;
    showPlace(*level);
    for (const Handle<engine::Node>& shown : std::initializer_list<Handle<engine::Node>>{
             view().Text_chapter_index, view().Text_section_index, view().TextField_section_id,
             view().TextField_coin, view().TextField_star, view().TextField_section_try_num,
             view().TextField_word_try_num, view().TextField_daily_bonus_times}) {
        flash(*shown);
    }

    SaveManager& save = saveManager();
    if (const auto coins = countIn(*view().TextField_coin))
        financeManager().setValueByFinanceType(kFinance::kCoin, *coins);
    if (const auto stars = countIn(*view().TextField_star))
        financeManager().setValueByFinanceType(kFinance::kStar, *stars);
    if (const auto levels = countIn(*view().TextField_section_try_num)) save.saveSectionsTryNum(*levels);
    if (const auto words = countIn(*view().TextField_word_try_num)) save.saveWordsTryNum(*words);
    save.saveChapterSectionInfos(ChapterSectionIDs{kType::kMode::kNormal, level->ChapterID, level->ID}, true);
    save.cleanInfos();
    applyDailyBonus();
    applyScreenLog();
}

void GMToolLayer::applyDailyBonus() {
    // Empty text, unusable text and 0 all end here, so the panel cannot set the claims back to
    // zero.
    const int claims = countIn(*view().TextField_daily_bonus_times).value_or(0);
    if (claims == 0) return;
    // Last claimed yesterday, so that it is offered again.
    saveManager().saveDailyBonusDateAndNum(
        Date::at(sceneManager().getTrustedTime() - kSecondsPerDay).number(), claims);
}

void GMToolLayer::applyScreenLog() {
    engine::Node* log = ScreenLog::find();
    if (!log) return;
    const std::string& wanted = view().TextField_open_screen_log->getString();
    // Any text but "0" or "1" leaves the visibility alone, though the field still flashes.
    if (wanted == "0" || wanted == "1") log->setVisible(wanted == "1");
    flash(*view().TextField_open_screen_log);
}

}  // namespace glyphora
