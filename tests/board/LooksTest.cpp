/*
 * Measures what is on the screen under the themes: that the grid and the word bar stay clear of
 * the controls around them, and that pictures load or fall back. The fit tests run on three screen
 * shapes, switch themes on a running level through the gaming manager and then compare node boxes.
 * To keep the number of levels down, the grid test visits one level for each new grid extent.
 */
#include <fmt/core.h>

#include <fstream>
#include <set>

#include "board/DesktopLayer.h"
#include "board/PreviewNode.h"
#include "engine/Files.h"
#include "host/Base64.h"
#include "level/GamingManager.h"
#include "platform/Services.h"
#include "player/Library.h"
#include "player/SaveManager.h"
#include "player/ScreenFit.h"
#include "support/Game.h"

namespace glyphora {
namespace {

using kType::kMode;
using support::Game;

bool encloses(const Rect& outer, const Rect& inner) {
    return outer.contains({inner.x, inner.y}) && outer.contains({inner.maxX(), inner.maxY()});
}

/// A grid's size on the screen follows from its extent alone, so one level stands for all of its extent.
std::vector<ChapterSectionIDs> levelsOfNewExtents(std::set<CellPosition>& seen) {
    std::vector<ChapterSectionIDs> levels;
    const auto collect = [&](kMode mode, const SectionTable& table) {
        for (const SectionInfo& level : table) {
            const CellPosition extent = Crossword(findCrossword(mode, level.ID)->position).extent();
            // insert reports whether the extent is new. The caller keeps the set across languages,
            // so a 5 by 6 grid met in one language is not laid out again in the next.
            if (seen.insert(extent).second) levels.push_back({mode, level.ChapterID, level.ID});
        }
    };
    collect(kMode::kNormal, tableNormalModeSection());
    if (libraryHasChallenge()) collect(kMode::kChallenge, *tableChallengeModeSection());
    return levels;
}

/// The word bar with every letter of the wheel in it, as wide as it gets in the level.
Rect fullWordBar(const Game& game) {
    auto& preview = dynamic_cast<PreviewNode&>(pilot::nodeAt("DesktopLayer/PreviewNode"));
    const std::vector<std::string> letters = game.level()->letters;
    for (const std::string& letter : letters) preview.addLetter(letter);
    return game.node("PreviewNode/Image_preview_default").box;
}

void expectGridInTheClear(Game& game) {
    // The tallest control of the top bar hangs 76 from its line; the side buttons reach 73 above theirs.
    const Size size = VisibleRect::size();
    const float topLine = size.height - 1.3f * cst::helpFunc().getSafeTop();
    // The first two obstacles are bands across the whole width. With a height of 1366, a scale of
    // 1 and no safe top, they leave the grid the range from about 715 to 1290.
    std::vector<std::pair<std::string, Rect>> obstacles{
        {"top bar", {0, topLine - 76 * getAdaptationScale(), size.width, size.height}},
        {"side buttons", {0, 0, size.width, 0.47f * size.height + 73 * getAdaptationScale()}},
        {"word bar", fullWordBar(game)},
        {"wheel", game.node("Wheel/Sprite_disc").box}};
    const Rect panel = game.node("AnswerNode/Panel_bg_01").box;
    const Rect screen = Rect::around(VisibleRect::center(), VisibleRect::size());
    const pilot::LevelInfo level = *game.level();
    for (const auto& cell : level.cells) {
        // A failed ASSERT leaves only this helper, so the caller goes on with the next theme.
        ASSERT_TRUE(encloses(panel, cell.box) && encloses(screen, cell.box));
        for (const auto& [path, box] : obstacles) ASSERT_FALSE(cell.box.intersects(box)) << path;
    }
}

class GridFit : public testing::TestWithParam<host::DeviceModel> {};

TEST_P(GridFit, HoldsForEveryLevelAndTheme) {
    std::set<CellPosition> seen;
    for (const Language language : kLanguages) {
        Game game = Game::atLevel(100101, {.language = language, .model = GetParam()});
        for (const ChapterSectionIDs& level : levelsOfNewExtents(seen)) {
            game.gotoSession(kType::kSession::kGaming, level);
            for (const ThemeInfo& theme : tables().TableThemesInfo) {
                SCOPED_TRACE(
                    fmt::format("{} level {} in theme {}", flagOf(language), level.sectionID, theme.ID));
                gamingManager().setCurThemeID(theme.ID);
                expectGridInTheClear(game);
            }
        }
    }
}

TEST_P(GridFit, LeavesTheLongestWordClearOfTheWheelAndTheSideButtons) {
    Game game = Game::atLevel(120309, {.model = GetParam()});
    // The tile loop below runs to 7, so a level with another number of letters has to stop the
    // test here.
    ASSERT_EQ(game.level()->letters.size(), 7u);
    game.wait(1);
    const Rect screen = Rect::around(VisibleRect::center(), VisibleRect::size());
    for (const ThemeInfo& theme : tables().TableThemesInfo) {
        SCOPED_TRACE(fmt::format("theme {}", theme.ID));
        gamingManager().setCurThemeID(theme.ID);
        const Rect bar = fullWordBar(game);
        EXPECT_TRUE(encloses(screen, bar));
        for (int tile = 1; tile <= 7; ++tile) {
            EXPECT_FALSE(bar.intersects(game.node(fmt::format("LetterNode[{}]/Sprite_bg", tile)).box))
                << tile;
        }
        for (const char* button :
             {"Button_super", "Button_free_hints", "Button_ask", "Node_libao/Button_1"}) {
            EXPECT_FALSE(bar.intersects(game.node(fmt::format("DesktopUILayer/{}", button)).box)) << button;
        }
    }
}

// The default device is joined by a narrow screen with 60 kept free at the top and by a wide one
// of about 3 to 4.
INSTANTIATE_TEST_SUITE_P(Screens, GridFit,
                         testing::Values(host::DeviceModel{},
                                         host::DeviceModel{.frame = {630, 1366}, .safeTop = 60},
                                         host::DeviceModel{.frame = {1024, 1366}}));

TEST(Themes, EachHasAllItsPicturesAndEffectsAndKeepsTheCellsAsTheyAre) {
    for (int theme = 1; theme <= 9; ++theme) {
        Game game = Game::atLevel(100101);
        // What was missing before the switch is the baseline, so only what goes missing afterwards
        // can fail the test.
        const auto missingBefore = game.missing();
        game.spell("HOW");
        // The theme changes in mid-level, with HOW already found: cells 1 and 4 carry different
        // backgrounds, and each has to take the new theme's version of its own.
        gamingManager().setCurThemeID(theme);
        game.wait(0.6f).draw();
        EXPECT_LT(game.device().canvas().drawCalls(), 40);
        EXPECT_EQ(game.node("AnswerCell[1]/Sprite_bg").frame, themeFrame(theme, "theme_letter_bg.png"));
        EXPECT_EQ(game.node("AnswerCell[4]/Sprite_bg").frame, themeFrame(theme, "theme_letter_bg02.png"));
        EXPECT_EQ(game.isVisible("DesktopLayer/Sprite_meteor"), theme == 7);
        game.spell("WHO").wait(2.1f);
        EXPECT_EQ(game.missing(), missingBefore);
    }
}

TEST(Background, FallsBackToTheThemesOwnWhenTheChosenOneCannotBeShown) {
    Game game = Game::atLevel(100101);
    const auto shownFor = [&](int theme, int background) {
        // The background is saved first, because setting the theme is what puts it on the screen.
        saveManager().saveCurrentThemeSubId(background);
        gamingManager().setCurThemeID(theme);
        return game.node("DesktopLayer/Sprite_bg");
    };
    const auto upload = [&](const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a theme is set.
        std::ofstream(game.device().downloadFolder() + "/upload_bg_image.txt") << text;
    };
    const std::string first = "Theme3Res1/theme_desktop_bg_001.png";

    EXPECT_EQ(shownFor(1, 2).frame, "Theme1_2_Res1.png");
    EXPECT_EQ(shownFor(3, 2).frame, first);
    EXPECT_EQ(shownFor(3, 0).frame, first);

    upload(host::toBase64(engine::Files::read(*engine::Files::getInstance().find("CommonRes1.png"))));
    const pilot::NodeInfo own = shownFor(3, 0);
    EXPECT_EQ(own.frame, "upload_bg_image.txt");
    EXPECT_NEAR(own.box.height, VisibleRect::height(), 0.1);

    // Valid Base64 that decodes to no image has to fall back to the first background too.
    upload(host::toBase64("no picture"));
    EXPECT_EQ(shownFor(3, 0).frame, first);
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(shownFor(3, 0).box.size(), (Size{1024, 1366}));
}

}  // namespace
}  // namespace glyphora
