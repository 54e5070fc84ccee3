/*
 * Turns game events into comma-separated text lines and posts them to the log server. Each public
 * method gathers its fields and builds lines through the helpers above it, and all of them end in
 * `postLogMulti`, which shows the lines to the observer and sends them as one request. The replies
 * come back to `LogResponse`, which uses them only to set the server clock. Because fields are
 * read from the save and the level in play at the moment of the call, an event must be posted
 * before that state moves on.
 */
#include "online/EventLog.h"

#include <fmt/core.h>

#include "core/BuildSettings.h"
#include "data/LevelRows.h"
#include "online/LevelInPlay.h"
#include "online/LogBase.h"
#include "online/MessageChannel.h"
#include "online/MessageCodec.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/RunState.h"
#include "player/SaveManager.h"
#include "screen/SceneManager.h"

namespace glyphora {

using kType::kProtoHead;

namespace {

constexpr const char* kNoLetterRevealed = "letter count over limited!!!";
constexpr int kShuffleInterstitial = 6;
constexpr int kOtherInterstitial = 0;

/// The servers split lines at commas, so the empty fields and final commas of the patterns matter.
template <class... Fields>
std::string line(kProtoHead head, fmt::format_string<const Fields&...> pattern, const Fields&... fields) {
    // Nothing is put between the head, the log base and the fields, so any separator needed there
    // has to come from the pattern or the base itself.
    return fmt::format("{}{}{}", nameOf(head), getLogBase(), fmt::format(pattern, fields...));
}

// 0 outside a level; callers that may run there and need a real section take it from the save
// instead.
int section() {
    return LevelInPlay::currentSectionID();
}

int theme() {
    return saveManager()._nCurThemeID;
}

std::string accountLine(kProtoHead head) {
    // The leading comma keeps an empty field where other lines have their section: theme 4 gives
    // ",4".
    return line(head, ",{}", theme());
}

std::string startSectionLine(int sectionID) {
    return line(kProtoHead::StartSection, "{},{}", sectionID, theme());
}

std::string addCoinLine(int sectionID, kType::kGetGoldType source, int coins) {
    // Ends in a comma: section 12, source 3 and 50 coins give "12,3,50,".
    return line(kProtoHead::AddCoin, "{},{},{},", sectionID, static_cast<int>(source), coins);
}

// One hint makes two lines, the coins spent and then the hint itself, both with the same section.
// When no letter was revealed, a fixed text fills its field so that the line keeps its two fields.
std::vector<std::string> hintLines(kProtoHead head, int price, const std::optional<std::string>& letter) {
    return {line(kProtoHead::CostCoin, "{},{},{}", section(), static_cast<int>(kType::kCostCoinType::hint),
                 price),
            line(head, "{},{}", section(), letter.value_or(kNoLetterRevealed))};
}

}  // namespace

void EventLog::postStart() {
    // Uses its own log base, so it doesn't go through `line`.
    postLogSingle(fmt::format("{}{}", nameOf(kProtoHead::Start), getStartLogBase()));
}

void EventLog::postReg() {
    postLogSingle(accountLine(kProtoHead::Reg));
}

void EventLog::postLogin(bool registered) {
    std::vector<std::string> lines;
    if (registered) lines.push_back(accountLine(kProtoHead::Reg));
    lines.push_back(accountLine(kProtoHead::Login));
    // The saved section, since a login reply can arrive when no level is being played and
    // `section()` would give 0.
    lines.push_back(startSectionLine(saveManager()._nSectionID));
    lines.push_back(line(kProtoHead::ClickNotify, "{}", cst::helpFunc().getNotificationId()));
    // Sent together, so the lines share one request and keep their order within it.
    postLogMulti(lines);
}

void EventLog::postStartSection() {
    // The login posts a line of this kind itself, so a level started before the login has
    // succeeded is left out.
    if (runState().loginReturn) postLogSingle(startSectionLine(section()));
}

void EventLog::postEndSection(std::int64_t secondsPlayed) {
    postLogSingle(line(kProtoHead::EndSection, "{},{},{}", section(), secondsPlayed, theme()));
}

void EventLog::postEndChallengeSection() {
    const SectionInfo* row = LevelInPlay::currentRow();
    // Outside a level there is no row, and both fields are 0.
    postLogSingle(line(kProtoHead::EndChallengeSection, "{},{}", section(), row ? row->ChapterID : 0));
}

void EventLog::postAddCoin(kType::kGetGoldType source, int coins) {
    postLogSingle(addCoinLine(section(), source, coins));
}

void EventLog::postWelcomeGift(int coins) {
    // The gift is given outside play, so the section comes from the save and not from `section()`.
    postLogSingle(addCoinLine(saveManager()._nCurSectionID, kType::kGetGoldType::notifaction, coins));
}

void EventLog::postHint(int price, const std::optional<std::string>& letter) {
    postLogMulti(hintLines(kProtoHead::Hint, price, letter));
}

void EventLog::postSuperHint(int price, const std::optional<std::string>& letter) {
    postLogMulti(hintLines(kProtoHead::SuperHint, price, letter));
}

void EventLog::postExtraWord(const std::string& word) {
    postLogSingle(line(kProtoHead::ExtraWord, "{},{}", section(), word));
}

void EventLog::postSearchWord(const std::string& word) {
    postLogSingle(line(kProtoHead::SearchWord, "{},{},", section(), word));
}

void EventLog::postSelectTheme(int themeID) {
    postLogSingle(line(kProtoHead::SelectTheme, "{},", themeID));
}

void EventLog::postAdVideo(VideoPlace place, VideoStage stage) {
    postLogSingle(
        line(kProtoHead::AdVideo, "{},{},{}", section(), static_cast<int>(place), static_cast<int>(stage)));
}

void EventLog::postAdInsertShow(kType::kADSPosition placement) {
    // Only the shuffle placement is told apart; the others share one number.
    const int type =
        placement == kType::kADSPosition::shuffleCount ? kShuffleInterstitial : kOtherInterstitial;
    postLogSingle(line(kProtoHead::AdInsertShow, "{},{}", section(), type));
}

void EventLog::postLogMulti(const std::vector<std::string>& lines) {
    if (_funcObserver) {
        // Runs before the request is made, so the observer sees the lines even if the sending
        // fails.
        for (const std::string& posted : lines) _funcObserver(posted);
    }
    // The handler is static and captures nothing, so a late reply doesn't depend on this object.
    MessageChannel::getInstance().RequestConnect(MessageCodec::getInstance().buildLog(lines),
                                                 requestMessageNameLog, LogResponse, buildSettings().logUrl);
}

void EventLog::LogResponse(const std::optional<std::string>& reply) {
    if (!reply) return;
    const auto status = MessageCodec::getInstance().decodeLogResponse(*reply);
    // The clock changes only if the reply decodes, reports success and carries a time; anything
    // else is dropped without a retry.
    if (status && status->succeeded() && status->serverTime) {
        sceneManager()._nServerTime = *status->serverTime;
    }
}

}  // namespace glyphora
