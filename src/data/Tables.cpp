/*
 * Loads the fixed tables into typed rows when `Tables` is constructed. For most of them `loadRows`
 * wraps a row reader and the checks on IDs and row count into one parse function, and `loadTable`
 * runs it on the file. A table that yields nothing makes the constructor throw, so a constructed
 * `Tables` has them all. The checks made here are what lets `rowAt` treat an ID as a position and
 * `themeInfo` fall back on a first row.
 */
#include "data/Tables.h"

#include <fmt/core.h>

#include "data/RowReaders.h"
#include "data/TableReader.h"

namespace glyphora {
namespace {

// The rules name rows of these tables by number.
constexpr std::size_t kHelpGiftRows = 4;
constexpr std::size_t kPushGiftRows = 7;
constexpr std::size_t kAdSettingsRows = 2;

/// The member that the text names. The names stand in the order of the members.
template <class Enum>
Enum readEnum(const TableValue& value, std::initializer_list<std::string_view> names) {
    // The index of the text becomes the enum value: "theme" stands at index 4 and gives
    // `CareerKind::kTheme`. Adding or moving a member means changing the caller's list in the same
    // way.
    const auto found = std::ranges::find(names, value.asText());
    if (found == names.end()) value.reject("is not a known kind");
    return static_cast<Enum>(found - names.begin());
}

HowToPlayInfo readHowToPlay(const TableValue& row) {
    return {row["ID"].asInt(), row["SectionID"].asInt(), row["ShowWhenEnterGameRightNow"].asFlag(),
            row["PageIndexes"].asInts()};
}

DailyBonusInfo readDailyBonus(const TableValue& row) {
    return {row["ID"].asInt(), row["Coins"].asInt()};
}

ExtraWordsRewardInfo readExtraWordsReward(const TableValue& row) {
    // Every loaded step therefore needs at least one word to fill its jar.
    if (row["CollectWordMaxNum"].asInt() < 1) row["CollectWordMaxNum"].reject("is below 1");
    return {row["ID"].asInt(), row["CollectWordMaxNum"].asInt(), {row["Reward"]["coin"].asInt()}};
}

// Both range columns must be present and valid, whichever platform the game runs on.
IntelligentRewardInfo readIntelligentReward(const TableValue& row) {
    return {.FunctionType = readEnum<kType::kIntelligentCategory>(row["FunctionType"], {"FreeHint", "Slots"}),
            .SectionID = row["SectionID"].asInt(),
            .Icon = row["Icon"].asInt(),
            .Range = {readCoinRange(row["Range"]), readCoinRange(row["Range_ANDROID"])}};
}

HelpGiftInfo readHelpGift(const TableValue& row) {
    HelpGiftInfo gift{row["ID"].asInt(), row["Level"].asInt()};
    for (int type : row["Reward"].asInts()) {
        // The table stores gifts as the enum's numbers, 0 for `kWord` to 5 for `kCoins20`. The
        // check relies on `kCoins20` being the last member, so a gift added after it would be
        // refused until the bound moves too.
        if (type < 0 || type > static_cast<int>(HelpGiftType::kCoins20))
            row["Reward"].reject("names an unknown gift");
        gift.Reward.push_back(static_cast<HelpGiftType>(type));
    }
    // One entry is drawn from this list, so it must hold at least one.
    if (gift.Reward.empty()) row["Reward"].reject("is empty");
    return gift;
}

PushGiftInfo readPushGift(const TableValue& row) {
    return {row["ID"].asInt(), row["Days"].asInt(), {row["Coins"].asInt(), row["Coins_ANDROID"].asInt()}};
}

GameCareerInfo readGameCareer(const TableValue& row) {
    const TableValue& ui = row["UIInfo"];
    return {.ID = row["ID"].asInt(),
            .CareerType =
                readEnum<CareerKind>(row["CareerType"], {"login", "words", "level clear", "daily challenge",
                                                         "theme", "excellent", "first challenge"}),
            .UnlockingCondition = row["UnlockingCondition"].asInt(),
            .Coins = row["Coins"].asInt(),
            .Text = readLanguageText(row["Text"]),
            .UIInfo = {ui["theme"].asText(), readColor(ui["fontColor"]), readColor(ui["flagColor"])}};
}

// Columns are passed on by name, and the kind of the value picks the overload of `set`. Whatever
// is neither a text nor a list goes through `asInt`, which accepts whole numbers and refuses nulls
// and records.
AdSettings readAdSettings(const TableValue& row) {
    AdSettings settings;
    for (const TableValue& field : row.fields()) {
        switch (field.kind()) {
            case TableValue::Kind::kText: settings.set(field.name(), field.asText()); break;
            case TableValue::Kind::kList: settings.set(field.name(), field.asTexts()); break;
            default: settings.set(field.name(), field.asInt());
        }
    }
    return settings;
}

// The translations are columns of the row itself, next to `Key`, so the whole row is passed on as
// the text's record.
std::pair<std::string, LanguageText> readLanguageRow(const TableValue& row) {
    return {row["Key"].asText(), readLanguageText(row)};
}

/// What `parse(path, text)` makes of the first copy of the table that it accepts.
template <class Parse>
auto loadTable(std::string_view name, Parse parse) {
    auto table = engine::Files::getInstance().load(fmt::format("{}.json", name), parse);
    if (!table) throw engine::ResourceError(fmt::format("the table {} cannot be loaded", name));
    return std::move(*table);
}

// The default of one row means that an empty table is refused, so the loaded vectors have a
// `front()`.
template <class Row>
std::vector<Row> loadRows(std::string_view name, Row (*readRow)(const TableValue&),
                          std::size_t fewestRows = 1) {
    return loadTable(name, [&](const std::string& path, const std::string& text) {
        std::vector<Row> rows;
        forEachTableRow(path, text, [&](const TableValue& row) {
            rows.push_back(readRow(row));
            // Row types without an `ID`, such as `IntelligentRewardInfo`, skip the check at
            // compile time.
            if constexpr (requires { Row::ID; }) {
                // The row is already in the vector, so its size is the row's position: the third
                // row must have ID 3. Gaps, repeats and rows out of order are all refused.
                if (rows.back().ID != std::ssize(rows)) row["ID"].reject("is not the row's position");
            }
        });
        // Checked inside the parse function, so a copy that is too short is turned down like a
        // malformed one. With four rows required and two read, the message says that row 3 is
        // missing.
        if (rows.size() < fewestRows)
            throw engine::ResourceError(fmt::format("{}: row {} is missing", path, rows.size() + 1));
        return rows;
    });
}

}  // namespace

Tables::Tables()
    : TableConstant(loadTable("TableConstant", parseConstants)),
      TableThemesInfo(loadRows("TableThemesInfo", readTheme)),
      TableDailyBonus(loadRows("TableDailyBonus", readDailyBonus)),
      TableExtraWordsReward(loadRows("TableExtraWordsReward", readExtraWordsReward)),
      TableIntelligentReward(loadRows("TableIntelligentReward", readIntelligentReward)),
      TableHelpGift(loadRows("TableHelpGift", readHelpGift, kHelpGiftRows)),
      TablePushGift(loadRows("TablePushGift", readPushGift, kPushGiftRows)),
      TableGameCareer(loadRows("TableGameCareer", readGameCareer)),
      TableADSInfo(loadRows("TableADSInfo", readAdSettings, kAdSettingsRows)) {
    // `insert` keeps the entry that is already there, so the first row wins when a key is
    // repeated.
    for (auto& row : loadRows("TableLanguage", readLanguageRow)) TableLanguage.insert(std::move(row));
    for (Language language : kLanguages) {
        // Each language needs its own table with at least one row; there is no falling back on
        // English here.
        TableHowToPlay[language] = loadRows(fmt::format("TableHowToPlay{}", flagOf(language)), readHowToPlay);
    }
}

// IDs below 1 or past the end, such as 0, get the first row. The reference points into the loaded
// table, so it must not be kept across a change to that vector.
const ThemeInfo& themeInfo(int themeID) {
    const ThemeInfo* theme = rowAt(tables().TableThemesInfo, themeID);
    return theme ? *theme : tables().TableThemesInfo.front();
}

}  // namespace glyphora
