/*
 * Tests theme packages fetched over HTTP in two ways: one theme downloaded from the picker, and an
 * update that the game looks for as it boots. The MissingTheme fixture copies the game's resources
 * without the beach's sheet and points the game at a loopback server, so a test sets the server's
 * answer first and taps afterwards. ThemeServer does likewise with an update check that names
 * version 4. A separate test feeds replies straight to maxResource, which picks the version.
 */
#include <filesystem>

#include "Picker.h"
#include "engine/Files.h"
#include "support/LoopbackServer.h"
#include "support/ZipArchive.h"
#include "themes/ThemeInfoDownloadManager.h"

namespace glyphora {
namespace {

namespace fs = std::filesystem;
using support::Game;
using support::Reply;
using testing::IsEmpty;

constexpr const char* kBeachPackage = "/Vantrel/ios/theme/theme5.zip";

/// A player whose game was shipped without the beach, with the picker open.
class MissingTheme : public testing::Test {
protected:
    MissingTheme() {
        const fs::path shipped = Game().device().resourceFolder();
        package = engine::Files::read(shipped / "../packages/theme5.zip");
        fs::copy(shipped, resources.path(), fs::copy_options::recursive);
        fs::remove(resources / "pic/Theme5Res1.png");
        fs::remove(resources / "pic/Theme5Res1.plist");

        support::Player player = withTheme(3);
        player.settings = {{"themePackageUrl", server.url()}};
        player.resources = resources.path();
        game.emplace(Game::atLevel(kLevel, player));
        openPicker(*game);
    }

    void tapBeach() { game->tap(beach + "/Button_theme_2"); }
    void download() {
        // The loading picture goes away on success and on failure alike, so callers must check the
        // outcome themselves.
        tapBeach();
        game->waitUntil([this] { return !game->isVisible(beach + "/Image_loading"); });
    }
    bool offersDownload() const { return game->isVisible(beach + "/Button_download"); }

    const std::string beach = themeRow(kBeachRow);
    pilot::TemporaryFolder resources;
    support::LoopbackServer server;
    std::string package;
    // Declared last, so that it is destroyed first, while the server and the resource folder that
    // it uses still exist.
    std::optional<Game> game;
};

TEST_F(MissingTheme, IsDownloadedAndCanBeChosenAtOnce) {
    server.answer(kBeachPackage, {.body = package});
    download();
    // The download alone leaves theme 3 in force; it takes the second tap to choose the beach.
    EXPECT_EQ(game->stored("curThemeID"), "3");
    tapBeach();
    game->waitForSession();
    EXPECT_EQ(game->node("DesktopLayer/Sprite_bg").frame, "Theme5Res1/theme_desktop_bg_001.png");
    EXPECT_THAT(game->missing(), IsEmpty());
}

TEST_F(MissingTheme, GetsItsButtonBackHoweverTheDownloadFails) {
    const std::string picture = engine::Files::read(pilot::builtResources() + "/pic/Theme5Res1.png");
    const Reply failures[] = {
        {.status = 500},
        Reply::cutOff(package),
        Reply::garbage(),
        {.body = support::zipArchive({{"Theme5Res1.png", "x"}, {"../escape", "x"}})},
        {.body = support::zipArchive({{"Theme5Res1.png", picture.substr(0, picture.size() / 2)}})},
    };
    for (const Reply& reply : failures) {
        server.answer(kBeachPackage, reply);
        download();
        EXPECT_TRUE(offersDownload());
        EXPECT_TRUE(fs::is_empty(game->device().downloadFolder()));
    }
    // A well-formed archive without the theme's files must bring the button back too.
    server.answer(kBeachPackage, {.body = support::zipArchive({{"readme.txt", "another theme"}})});
    download();
    EXPECT_TRUE(offersDownload());
}

TEST_F(MissingTheme, IsAbandonedWhenThePickerCloses) {
    server.answer(kBeachPackage, Reply::late(package));
    tapBeach();
    // The picker closes only after the request has reached the server, so the reply comes for a
    // picker that is gone.
    game->waitUntil([this] { return !server.requests().empty(); }).tap("ThemeSelectDialog/Button_close");
    server.release();
    game->wait(1).tap("Button_theme").wait(1);
    EXPECT_TRUE(offersDownload());
}

TEST(ThemeUpdate, TakesTheHighestVersionThatTheReplyNames) {
    const Game game;
    // Versions compare as numbers, so 10 beats 2. A key with leading zeros, a zero or a negative
    // number gives no result, and one key that is no number voids the reply, even beside a usable
    // 2. An empty expectation stands for no result.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"res":{"2":"a.zip","10":"b.zip"}})", "10 b.zip"},
        {R"({"res":{"007":"a.zip","7":"b.zip"}})", "7 b.zip"},
        {R"({"res":{"007":"a.zip"}})", ""},
        {R"({"res":{"0":"a.zip","-3":"b.zip"}})", ""},
        {R"({"res":{"2":"a.zip","new":"b.zip"}})", ""},
        {R"({"res":{"2":5}})", ""},
        {R"({"res":["a.zip"]})", ""},
        {"<html>", ""},
    };
    for (const auto& [reply, expected] : cases) {
        const auto newest = maxResource(reply);
        EXPECT_EQ(newest ? newest->version + " " + newest->file : "", expected) << reply;
    }
}

class ThemeServer : public testing::Test {
protected:
    Game boot() {
        server.answer("/check", {.body = R"({"res":{"4":"four.zip"}})"});
        Game game = Game::atTitle(kLevel, {.settings = {{"themeUpdateUrl", server.url("/check")},
                                                        {"themeUpdateDownloadUrl", server.url()}}});
        settle(game);
        return game;
    }
    static void settle(pilot::Pilot& game) {
        game.waitUntil([&] { return !game.device().isWaitingForNetwork(); });
    }

    support::LoopbackServer server;
};

TEST_F(ThemeServer, GivesUpAfterTenAttempts) {
    Game game = boot();
    EXPECT_EQ(server.requests("/check").at(0).body, R"({"app":"1.4.6","res":"0"})");
    // No answer is set for /four.zip, so the package never arrives and no version is stored.
    EXPECT_EQ(server.requests("/four.zip").size(), 10u);
    EXPECT_EQ(game.stored("themeResourceVersion"), std::nullopt);
}

TEST_F(ThemeServer, InstallsAPackageOnceAndABadOneCannotKeepTheGameFromStarting) {
    server.answer("/four.zip",
                  {.body = support::zipArchive({{"TableThemesInfo.json", "[{"},
                                                {"CommonRes1.plist", "<plist/>"},
                                                {"DesktopLayerView.xml", "<layout><bogus/></layout>"}})});
    Game game = boot();
    EXPECT_EQ(game.stored("themeResourceVersion"), "4");

    // The server still offers version 4 after the restart, and the count of one request shows that
    // the stored version prevents a second download.
    settle(game.restart().resumeLevel());
    EXPECT_EQ(server.requests("/four.zip").size(), 1u);
    EXPECT_TRUE(game.level());
    EXPECT_THAT(game.missing(), IsEmpty());
    // The broken files were installed all the same; the game must start without them and name them
    // in its diagnostics.
    for (const char* file : {"TableThemesInfo.json", "CommonRes1.plist", "DesktopLayerView.xml:1"}) {
        EXPECT_TRUE(game.device().diagnostics().mentions(file)) << file;
    }
}

}  // namespace
}  // namespace glyphora
