/*
 * Keeps a list of granted achievements with the coins still to be claimed, and rewrites the whole
 * list in the stored values after a grant or a claim. The counting methods lead to
 * `reachedCareerByCondition`, which looks for rows with exactly that threshold, and
 * `addCareerIfNeed` refuses an ID that is already listed. A claimed record therefore stays in the
 * list with 0 coins, since removing it would let the achievement be granted again.
 */
#include "player/GameCareerManager.h"

#include <fmt/core.h>

#include "core/Date.h"
#include "core/LiteralValue.h"
#include "core/Log.h"
#include "core/StoredValues.h"
#include "player/FinanceManager.h"
#include "player/Library.h"
#include "player/SaveManager.h"
#include "player/StoredFields.h"

namespace glyphora {
namespace {

constexpr const char* kRecordsKey = "gameCareerStr";

CareerRecord* findRecord(std::vector<CareerRecord>& records, int id) {
    const auto found = std::ranges::find(records, id, &CareerRecord::id);
    return found == records.end() ? nullptr : &*found;
}

void storeRecords(const std::vector<CareerRecord>& records) {
    std::vector<LiteralValue> entries;
    for (const CareerRecord& record : records) {
        LiteralValue& entry = entries.emplace_back(LiteralValue::table());
        entry.set("id", record.id);
        entry.set("coin", record.coin);
        entry.set("date", record.date);
    }
    setStr(kRecordsKey, transformTableToStr(LiteralValue::list(entries)));
}

std::optional<CareerRecord> recordOf(const LiteralValue& entry) {
    const auto id = entry["id"].asInt();
    const auto coin = entry["coin"].asInt();
    const auto date = entry["date"].asInt64();
    // Coins of 0 are valid, for they mark a claimed achievement. A missing part, a negative amount
    // or an ID without a table row rejects the record.
    if (!id || !coin || !date || *coin < 0 || !rowAt(tables().TableGameCareer, *id)) return std::nullopt;
    return CareerRecord{*id, *coin, *date};
}

/// The sound records of a damaged list are kept, or their coins could be claimed a second time.
std::vector<CareerRecord> loadRecords() {
    const LiteralValue list = transformStrToTable(getStr(kRecordsKey, "{}")).value_or(LiteralValue());
    std::vector<CareerRecord> records;
    for (const auto& [position, entry] : list.entries()) {
        const auto record = recordOf(entry);
        // The first record of an ID wins. A dropped duplicate or unsound entry makes the sizes
        // differ below, so three records kept out of four cause a rewrite.
        if (record && !findRecord(records, record->id)) records.push_back(*record);
    }
    if (!list.isTable() || records.size() != list.entries().size()) {
        // Comes before the rewrite, which replaces the value under the same key.
        setAsideDamagedValue(kRecordsKey);
        storeRecords(records);
    }
    return records;
}

/// The number of the level stored under the key, or 0.
int storedLevelNumber(const std::string& key, Language library) {
    // An absent key is not passed on to `readLevel`; it simply counts as 0.
    const SectionInfo* level = findStr(key) ? readLevel(key, tableNormalModeSection(library)) : nullptr;
    return level ? level->Name : 0;
}

}  // namespace

std::vector<CareerRecord>& GameCareerManager::datas() {
    if (!_datas) _datas = loadRecords();
    return *_datas;
}

const CareerRecord* GameCareerManager::findCareerByID(int id) {
    return findRecord(datas(), id);
}

bool GameCareerManager::addCareerIfNeed(const GameCareerInfo& career) {
    if (findCareerByID(career.ID)) return false;
    // The coins are copied from the table at this moment, so a later change to the row does not
    // alter what is owed. Growing the vector can invalidate pointers got from `findCareerByID`.
    datas().push_back({career.ID, career.Coins, deviceTime()});
    storeRecords(datas());
    return true;
}

void GameCareerManager::reachedCareerByCondition(CareerKind careerType, int count) {
    for (const GameCareerInfo& career : tables().TableGameCareer) {
        // With a threshold of 10, a count of 10 grants and 11 does not, so callers must report
        // each step of a count.
        if (career.CareerType == careerType && career.UnlockingCondition == count) addCareerIfNeed(career);
    }
}

void GameCareerManager::grantAllUpTo(CareerKind careerType, int count) {
    for (const GameCareerInfo& career : tables().TableGameCareer) {
        if (career.CareerType == careerType && career.UnlockingCondition <= count) addCareerIfNeed(career);
    }
}

void GameCareerManager::firstLanuch() {
    // The first row serves as the mark that the catching up is done: once it is listed, later
    // starts return here. The table must not be empty.
    if (!addCareerIfNeed(tables().TableGameCareer.front())) return;
    const int passed = storedLevelNumber("sectionID", Language::EN) +
                       storedLevelNumber("sectionIDEN", Language::EN) +
                       storedLevelNumber("sectionIDFR", Language::FR);
    cclog(fmt::format("Levels passed before the first achievement: {} ({}, {}, {})", passed,
                      getStr("sectionID", "0"), getStr("sectionIDEN", "0"), getStr("sectionIDFR", "0")));
    // Earlier progress may have passed several thresholds at once, so an exact match would not do.
    // Levels numbered 12, 0 and 30 add up to 42 and grant the rows up to 42.
    grantAllUpTo(CareerKind::kLevelClear, passed);
    grantAllUpTo(CareerKind::kLogin, saveManager()._nDailyBonusNum);
    grantAllUpTo(CareerKind::kWords, saveManager()._nWordsTryNum);
}

bool GameCareerManager::hasCoinUnTake() {
    return std::ranges::any_of(datas(), [](const CareerRecord& record) { return record.coin > 0; });
}

void GameCareerManager::takeCoin(int id) {
    CareerRecord* record = findRecord(datas(), id);
    if (!record || record->coin == 0) return;
    // The record is emptied while its old amount is handed over, so a listener to the balance
    // update already sees it as claimed.
    financeManager().addValueByFinanceType(kType::kFinance::kCoin, std::exchange(record->coin, 0));
    storeRecords(datas());
}

}  // namespace glyphora
