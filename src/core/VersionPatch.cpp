/*
 * Deletes a fixed list of files from the download folder if the build's version is low enough and
 * the store holds no mark that this was done. The version check comes first, then the mark, then
 * the deletions, and the mark is written last.
 */
#include "core/VersionPatch.h"

#include <fmt/core.h>

#include <filesystem>

#include "core/BuildSettings.h"
#include "core/Log.h"
#include "core/Text.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "platform/Store.h"

namespace glyphora {
namespace {

constexpr const char* kLastPatchedVersion = "1.4.4";
/// Not encoded: the patch runs before the encoding is switched on.
constexpr const char* kPatchKey = "Patch143";
constexpr const char* kStaleFiles[] = {"TableThemesInfo.json", "ThemesItem1PicsRes1.plist",
                                       "ThemesItem1PicsRes1.png", "ThemesItemPicsRes1.plist",
                                       "ThemesItemPicsRes1.png"};

std::optional<std::int64_t> versionNumber(std::string_view version) {
    const std::vector<std::string> parts = split(version, '.');
    if (parts.size() != 3) return std::nullopt;
    std::int64_t number = 0;
    for (const std::string& part : parts) {
        const auto value = parseNumber(part);
        if (!value) return std::nullopt;
        // Two decimal digits per part: "1.4.4" becomes 10404 and "1.10.0" becomes 11000, so 10
        // ranks above 4 as it would not in a text comparison. Parts must stay below 100 to keep
        // this order.
        number = number * 100 + *value;
    }
    return number;
}

}  // namespace

void versionPatchFn() {
    platform::Store& store = platform::services().store;
    const auto version = versionNumber(buildSettings().APPVersion);
    // A version that is not three numbers skips the patch.
    if (!version || version > versionNumber(kLastPatchedVersion)) return;
    if (!store.get(kPatchKey).value_or("").empty()) return;

    cclog("Patch Version 1.4.3:");
    const std::filesystem::path folder = cst::helpFunc().createDownloadDir();
    for (const char* name : kStaleFiles) {
        std::error_code error;
        // The overloads with an error code do not throw; a failed check counts as a missing file.
        if (!std::filesystem::exists(folder / name, error)) continue;
        cclog(fmt::format("{} will delete!!", name));
        std::filesystem::remove(folder / name, error);
    }
    // Written after the loop, so an interrupted run starts over next time and passes over the
    // files already gone.
    store.set(kPatchKey, "ok");
}

}  // namespace glyphora
