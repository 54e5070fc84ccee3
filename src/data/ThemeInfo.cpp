/*
 * Turns one row of the theme table into a ThemeInfo and builds the names under which a theme's art
 * is found. readTheme checks the number of backgrounds first, since the list of locked ones is
 * made by counting up to it, and then fills the struct through small readers that each take the
 * table value of their own part. The functions at the end need only the theme's ID: the frame path
 * and the package check both extend the name of the sheet set.
 */
#include "data/ThemeInfo.h"

#include <fmt/core.h>

#include "data/RowReaders.h"
#include "engine/Files.h"

namespace glyphora {
namespace {

/// Far more than the picker has room for.
constexpr int kMostBackgrounds = 16;

// The fallback stands in only for a missing field. One that is present goes through asNumber,
// whatever it holds.
float readNumberOr(const TableValue& record, std::string_view field, float fallback) {
    const TableValue* value = record.find(field);
    return value ? static_cast<float>(value->asNumber()) : fallback;
}

platform::Vec2 readPoint(const TableValue& value) {
    const std::vector<TableValue>& numbers = value.items();
    // The indexing below needs two numbers, so reject has to leave the function for a list of any
    // other length.
    if (numbers.size() != 2) value.reject("is not a point");
    return {static_cast<float>(numbers[0].asNumber()), static_cast<float>(numbers[1].asNumber())};
}

ThemePlacement readPlacement(const TableValue& value) {
    return {.pos = readPoint(value["pos"]), .scale = readNumberOr(value, "scale", 1)};
}

// A style may leave out pos and lineSpace, which then become a default Vec2 and 0. That is why pos
// is looked for with find before it is read.
ThemeTextStyle readStyle(const TableValue& value) {
    return {.fontFile = value["fontFile"].asText(),
            .fontSize = static_cast<float>(value["fontSize"].asNumber()),
            .outlineSize = value["outlineSize"].asInt(),
            .fontColor = readColor(value["fontColor"]),
            .outlineColor = readColor(value["outlineColor"]),
            .pos = value.find("pos") ? readPoint(value["pos"]) : platform::Vec2{},
            .lineSpace = readNumberOr(value, "lineSpace", 0)};
}

// extraButton and hintCostNode extend a plain placement or style, so their tables are read twice:
// once for the base part, which comes first in the braces, and once for the added field.
ThemeUIInfo readUIInfo(const TableValue& ui) {
    return {.rightTopFrame = readPlacement(ui["rightTopFrame"]),
            .calendarIcon = readPlacement(ui["calendarIcon"]),
            .menuButton = readPlacement(ui["menuButton"]),
            .redPoint = readPlacement(ui["redPoint"]),
            .rightTopTitleText = readStyle(ui["rightTopTitleText"]),
            .calendarProgressText = readStyle(ui["calendarProgressText"]),
            .challengeTitleText = readStyle(ui["challengeTitleText"]),
            .extraButton = {readPlacement(ui["extraButton"]), ui["extraButton"]["zorder"].asInt()},
            .extraEffect = readPlacement(ui["extraEffect"]),
            .extraButtonText = readStyle(ui["extraButtonText"]),
            .leftTopFrame = readPlacement(ui["leftTopFrame"]),
            .coinIcon = readPlacement(ui["coinIcon"]),
            .addButton = readPlacement(ui["addButton"]),
            .coinText = readStyle(ui["coinText"]),
            .hintButton = readPlacement(ui["hintButton"]),
            .hint = readPlacement(ui["hint"]),
            .randomButton = readPlacement(ui["randomButton"]),
            .hintCostNode = {readStyle(ui["hintCostNode"]), readPoint(ui["hintCostNode"]["posHintLine"])},
            .hintTimeCost = readStyle(ui["hintTimeCost"]),
            .magicFinger = readStyle(ui["magicFinger"]),
            .askButtonText = readStyle(ui["askButtonText"]),
            .freeHintButtonText = readStyle(ui["freeHintButtonText"]),
            .answerZone = {static_cast<float>(ui["answerZone"]["zoom"].asNumber()),
                           readPoint(ui["answerZone"]["previewOffset"])}};
}

// Backgrounds count from 1, so the keys run from "bg1" to the count. A missing entry means the
// same as a false one. With a count of 3 and true entries for bg2 and bg5, the result is {2}: bg5
// is never asked for. The numbers come out rising and without duplicates.
std::vector<int> readLockedBackgrounds(const TableValue& adUnlock, int backgroundCount) {
    std::vector<int> locked;
    for (int background = 1; background <= backgroundCount; ++background) {
        const TableValue* entry = adUnlock.find(fmt::format("bg{}", background));
        if (entry && entry->asFlag()) locked.push_back(background);
    }
    return locked;
}

}  // namespace

ThemeInfo readTheme(const TableValue& row) {
    const int backgroundCount = row["SettingBackgroudNumbers"].asInt();
    // Accepts 1 to 16. The count bounds the loop in readLockedBackgrounds, so it is checked before
    // that runs.
    if (backgroundCount < 1 || backgroundCount > kMostBackgrounds)
        row["SettingBackgroudNumbers"].reject("is out of range");
    // Designated initialisers must follow the order in which ThemeInfo declares its fields, so a
    // new field needs the same place in both.
    return {.ID = row["ID"].asInt(),
            .Name = readLanguageText(row["Name"]),
            .Priority = row["Priority"].asInt(),
            .UnlockLevel = row["UnlockLevel"].asInt(),
            .SettingBackgroudNumbers = backgroundCount,
            .AdUnlock = readLockedBackgrounds(row["AdUnlock"], backgroundCount),
            .GetWayInfo = {row["GetWayInfo"]["way"].asInt()},
            .ButtonNormalRes = row["ButtonNormalRes"].asText(),
            .ButtonPressRes = row["ButtonPressRes"].asText(),
            .ButtonDisableRes = row["ButtonDisableRes"].asText(),
            .SettingDialog2ButtonNormalRes = row["SettingDialog2ButtonNormalRes"].asText(),
            .SettingDialog2ButtonPressRes = row["SettingDialog2ButtonPressRes"].asText(),
            .SettingDialog3ButtonNormalRes = row["SettingDialog3ButtonNormalRes"].asText(),
            .SettingDialog3ButtonPressRes = row["SettingDialog3ButtonPressRes"].asText(),
            .SelectItemFontInfo = readStyle(row["SelectItemFontInfo"]),
            .LineInfo = {readColor(row["LineInfo"]["color"])},
            .UIInfo = readUIInfo(row["UIInfo"])};
}

std::string themeSheetSet(int themeID) {
    return fmt::format("Theme{}Res", themeID);
}

// The 1 after the set's name is also fixed in isThemePackagePresent, so the two have to change
// together.
std::string themeFrame(int themeID, std::string_view file) {
    return fmt::format("{}1/{}", themeSheetSet(themeID), file);
}

// Looks for a single file, "Theme3Res1.png" for theme 3, and takes it as the sign for the whole
// package.
bool isThemePackagePresent(int themeID) {
    return engine::Files::getInstance().exists(themeSheetSet(themeID) + "1.png");
}

}  // namespace glyphora
