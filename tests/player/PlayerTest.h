#pragma once

#include <gmock/gmock.h>

#include <ctime>
#include <map>

#include "core/Date.h"
#include "core/StoredValues.h"
#include "pilot/TemporaryFolder.h"
#include "player/Library.h"
#include "player/PlayerManagers.h"
#include "support/RunningDevice.h"

namespace glyphora {

using testing::ElementsAre;
using testing::IsEmpty;

/// One player's profile, on which the game is started again and again. It runs on the tables and sounds of
/// the source tree, where there is no art: themes 1 to 3 stand in the download folder.
class PlayerTest : public testing::Test {
protected:
    using Values = std::map<std::string, std::string>;

    PlayerTest() {
        for (const char* theme : {"1", "2", "3"})
            profile.write(std::string("download/Theme") + theme + "Res1.png", "art");
    }

    static std::int64_t noonOf(int dateNumber) {
        const Date date = Date::fromNumber(dateNumber);
        std::tm noon{.tm_hour = 12,
                     .tm_mday = date.day,
                     .tm_mon = date.month - 1,
                     .tm_year = date.year - 1900,
                     .tm_isdst = -1};
        return std::mktime(&noon);
    }

    /// Ends the running game, writes `stored` into the profile, and starts as the splash screen does.
    SaveManager& start(const Values& stored = {}) {
        if (device) device->store().commit();
        managers.reset();
        device.emplace(options);
        for (const auto& [key, text] : stored) setStr(key, text);
        managers.emplace();
        saveManager().initLanguageInfo();
        saveManager().loadSavings();
        gameCareerManager().firstLanuch();
        return saveManager();
    }

    SaveManager& startOn(int dateNumber, const Values& stored = {}) {
        options.time = noonOf(dateNumber);
        return start(stored);
    }

    /// As the language dialog does it.
    static void switchTo(Language language) {
        saveManager().clearCache();
        saveManager().saveCurLanguageInfos(language);
        saveManager().loadSavings();
    }

    static ChapterSectionIDs level(int sectionID) {
        return {.chapterID = normalLevel(sectionID).ChapterID, .sectionID = sectionID};
    }
    static int coins() { return financeManager().getValueByFinanceType(kType::kFinance::kCoin); }

    static std::vector<int> achievements() {
        std::vector<int> ids;
        for (const CareerRecord& record : gameCareerManager().getDatas()) ids.push_back(record.id);
        return ids;
    }

    static void expectStored(const Values& expected) {
        for (const auto& [key, text] : expected) EXPECT_EQ(getStr(key, kAbsent), text) << key;
    }

    static constexpr const char* kAbsent = "(absent)";

    pilot::TemporaryFolder profile;
    pilot::DeviceOptions options{.profile = profile.path(), .resources = "res", .time = noonOf(20240515)};
    std::optional<support::RunningDevice> device;
    std::optional<PlayerManagers> managers;
};

}  // namespace glyphora
