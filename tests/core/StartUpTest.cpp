/*
 * Checks build settings changed by name, texts kept encoded in the device's store, and a one-time
 * patch that removes an outdated download. The patch cases steer it through the version held in
 * the shared `BuildSettings` instance.
 */
#include "core/CoreTest.h"
#include "core/StoredValues.h"
#include "core/VersionPatch.h"

namespace glyphora {
namespace {

using Settings = CoreTest;

TEST_F(Settings, AreReplacedByNameAndRefuseWhatTheyCannotHold) {
    BuildSettings& settings = BuildSettings::getInstance();
    settings.set("logUrl", "http://localhost/log");
    settings.set("OPEN_GM_TOOL", "true");

    // `logURL` differs from `logUrl` in case and is refused; a refused call leaves the earlier
    // values in place.
    EXPECT_THROW(settings.set("logURL", ""), std::invalid_argument);
    EXPECT_THROW(settings.set("OPEN_GM_TOOL", "maybe"), std::invalid_argument);
    EXPECT_THROW(settings.set("SCREEN_FIT_SIZE_WIDTH", "0"), std::invalid_argument);
    EXPECT_EQ(settings.logUrl, "http://localhost/log");
    EXPECT_TRUE(settings.OPEN_GM_TOOL);
}

using StoredValues = CoreTest;

TEST_F(StoredValues, PassThroughTheEncodingAndKeepAnEmptyText) {
    setStr("coin", 400);
    setStr("suffix", "");

    EXPECT_FALSE(device.store().get("coin"));
    EXPECT_EQ(device.store().get(device.bridge().encode("coin")), device.bridge().encode("400"));
    // The default is for an absent key only; a stored empty text comes back as it is.
    EXPECT_EQ(getStr("suffix", "FR"), "");
    deleteStr("coin");
    EXPECT_EQ(getStr("coin", "none"), "none");
}

struct VersionPatch : CoreTest {
    /// Whether the patch of a build of that version deletes a downloaded theme table.
    bool deletesIn(const char* version) {
        // Written anew on each call, so an empty read afterwards comes from this run of the patch.
        profile.write("download/TableThemesInfo.json", "stale");
        BuildSettings::getInstance().set("APPVersion", version);
        versionPatchFn();
        return profile.read("download/TableThemesInfo.json").empty();
    }
};

TEST_F(VersionPatch, DeletesTheStaleCatalogueOnceAndOnlyInOldBuilds) {
    profile.write("download/Theme4Res1.png", "kept");
    // 1.4.6 and 1.10.0 are newer, the latter despite sorting before 1.4.4 as text; the rest are
    // not three numbers. None may use up the one-time patch, which 1.4.4 still needs below.
    for (const char* version : {"1.4.6", "1.10.0", "1.4", "1.4.3.1", "1.x.3"})
        EXPECT_FALSE(deletesIn(version)) << version;

    EXPECT_TRUE(deletesIn("1.4.4"));
    EXPECT_EQ(device.store().get("Patch143"), "ok");
    EXPECT_EQ(profile.read("download/Theme4Res1.png"), "kept");
    EXPECT_FALSE(deletesIn("1.4.4"));
}

}  // namespace
}  // namespace glyphora
