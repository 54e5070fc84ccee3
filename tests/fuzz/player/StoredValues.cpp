// Whatever the store holds, the player loads, stands on a real level, and can play on.
// An input is lines, each a byte that picks a key and then that key's text.

#include "core/Text.h"
#include "fuzz/FuzzDevice.h"
#include "player/Library.h"
#include "player/PlayerManagers.h"

namespace glyphora {
namespace {

// The first byte of a line, modulo the 74 entries, picks the key. The line "A5" starts with byte
// 65, and 65 % 74 = 65 is the index of "star", so "5" is stored there. Byte 10 ends a line and
// cannot start one, so index 10, "appVersion", is reached by 84, 158 or 232. The store compares
// keys by their exact text, so keep the spellings as they are.
constexpr const char* kKeys[] = {"AdsBonusDate",
                                 "_tChallengeContinueTimes",
                                 "_tChallengeHelpDidShow",
                                 "_tChallengeLastDate",
                                 "_tChallengeLifeValue",
                                 "_tCurAnswersWords",
                                 "_tCurAnswersWordsLetterStates",
                                 "_tCurChallengeAnswersWords",
                                 "_tCurChallengeAnswersWordsLetterStates",
                                 "adUnlockInfo",
                                 "appVersion",
                                 "challengeChapterID",
                                 "challengeHistoryResult",
                                 "challengePassCount",
                                 "challengeSectionID",
                                 "challengeSectionIDGE",
                                 "chapterID",
                                 "chapterIDFR",
                                 "coin",
                                 "curChallengeSectionComboCorrectNum",
                                 "curExtraRewardID",
                                 "curExtraWordsCollectNum",
                                 "curHowID",
                                 "curLanguageLibType",
                                 "curLanguageSaveType",
                                 "curLanguageUIType",
                                 "curSectionComboCorrectNum",
                                 "curThemeID",
                                 "currentThemeSubId",
                                 "dailyBonusDate",
                                 "extraWordsActivedState",
                                 "fid",
                                 "firstLunchDate",
                                 "firstStartUpTime",
                                 "freeHintCount",
                                 "freeHintDate",
                                 "freeNodeActivedState",
                                 "gameCareerStr",
                                 "hasRandomedTheme",
                                 "hiddenMode",
                                 "hiddenSectionID",
                                 "hintActivedState",
                                 "kaiping",
                                 "lastDateGetNotificationIcon",
                                 "lastLaunchData",
                                 "lastLuckyBoxTime",
                                 "luckyboxTimes",
                                 "mainLayerShowPrince",
                                 "menuButtonRedPointState",
                                 "music",
                                 "newDailyBonusNum",
                                 "notification",
                                 "passAllChapterSections",
                                 "passAllChapterSectionsFR",
                                 "passAllChapterSectionsGE",
                                 "passLevelCount",
                                 "ratedAppFlag",
                                 "secondDayLogion",
                                 "sectionID",
                                 "sectionIDEN",
                                 "sectionIDFR",
                                 "sectionIDGE",
                                 "section_100101_ExtraIndexes",
                                 "sectionsTryNum",
                                 "sound",
                                 "star",
                                 "startTime",
                                 "superHintsActivedState",
                                 "superhintActivedState",
                                 "themeResourceVersion",
                                 "themesIDsGot",
                                 "thirdDayLogion",
                                 "uid",
                                 "wordsTryNum"};

// Builds new managers that know nothing but the store, loads them, checks what they hold, and then
// saves through them. As the managers are local, only what was written to the store passes from
// one call to the next.
void loadAndPlay() {
    SaveManager save;
    AudioManager audio(save);
    FinanceManager finance;
    GameCareerManager career;
    save.initLanguageInfo();
    save.loadSavings();
    career.firstLanuch();

    // The checks come before any saving, so they judge what loading made of the stored text, not
    // what a later save put right.
    fuzz::require(findLevel(kType::kMode::kNormal, save._nCurSectionID));
    fuzz::require(save.getFurthestLevel().ChapterID == save._nChapterID);
    // The hidden level has to exist only while hidden mode is on. With the mode off, its number
    // may be anything.
    fuzz::require(!save._nHiddenMode || findLevel(kType::kMode::kNormal, save._nHiddenSectionID));
    fuzz::require(rowAt(tables().TableThemesInfo, save._nCurThemeID));
    // 0 is accepted without a lookup; any other number must name a real challenge level.
    fuzz::require(save._nChallengeSectionID == 0 ||
                  findLevel(kType::kMode::kChallenge, save._nChallengeSectionID));

    // Takes the coin of each record without first asking whether it is due, so takeCoin must cope
    // with records in whatever state the input left them.
    for (const CareerRecord& record : career.getDatas()) career.takeCoin(record.id);
    save.saveWordsTryNumAdd();
    // This call and the next write back values that were just loaded, so the saving code is run on
    // whatever the input led to.
    save.saveDailyBonusDateAndNum(save._nDailyBonusDate);
    save.saveCurSectionAnswersWords(save._tCurAnswersWords);
    save.saveChallengeChapterSectionInfos({{kType::kMode::kChallenge, 1, 201001}});
    // Comes after the checks, as it may change the progress that they compare. The second call of
    // loadAndPlay then has to load the result.
    save.saveChapterSectionInfos(levelAfter(save.getFurthestLevel()));
}

}  // namespace
}  // namespace glyphora

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace glyphora;
    // The device comes first, since it puts the platform's services in place for the objects
    // below. All four are built once and shared by every input; the managers are made anew in
    // loadAndPlay.
    static fuzz::FuzzDevice device;
    static EventManager events;
    static Tables tables;
    static LevelTables levelTables;

    // Without this, keys set by an earlier input would stay, and a failure could not be repeated
    // from its own input alone.
    device.stored.clear();
    device.forgetRecordings();
    for (const std::string& line : split({data, size}, '\n')) {
        // An empty line has no byte to pick a key with, and line[0] below needs one.
        if (line.empty()) continue;
        // A line of one byte stores an empty text, which get() tells apart from a missing key.
        // When two lines pick the same key, the later one wins.
        device.stored[kKeys[static_cast<unsigned char>(line[0]) % std::size(kKeys)]] = line.substr(1);
    }
    // The first call loads the raw input, the second what the first call saved over it. So the
    // game's own writing must pass the same checks as the fuzzer's.
    loadAndPlay();
    loadAndPlay();
    return 0;
}
