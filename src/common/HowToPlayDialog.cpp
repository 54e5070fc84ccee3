/*
 * Shows tutorial panels as pages, with a row of points marking the current one. initView() picks
 * the pictures, settles the list of panels, fills the page view and only then places the points,
 * because their layout needs the page count. Buttons and page changes both end in refreshPage(),
 * which derives the marker and the visible buttons from the current page.
 */
#include "common/HowToPlayDialog.h"

#include <fmt/core.h>

#include "core/Helpers.h"
#include "level/GamingManager.h"
#include "player/Library.h"
#include "player/SaveManager.h"

namespace glyphora {
namespace {

constexpr int kPanelCount = 8;
constexpr float kPointGap = 20;

/// In a frame's name, {0} stands for the library and {1} for the variant.
struct Picture {
    const char* frame;
    std::initializer_list<const char*> nodes;
};

const Picture kPictures[] = {
    {"theme_icon_letter_W_001_{0}_{1}", {"Sprite_1", "Sprite_1_0", "Sprite_1_0_0"}},
    {"theme_icon_letter_R_001_{0}_{1}", {"Sprite_2", "Sprite_2_0", "Sprite_2_0_0"}},
    {"theme_icon_letter_O_001_{0}_{1}", {"Sprite_3", "Sprite_3_0"}},
    {"theme_letter_bg_{1}",
     {"theme_letter_bg_diban", "theme_letter_bg_diban_0", "theme_letter_bg_diban_0_0",
      "theme_letter_bg_diban_0_0_0", "theme_letter_bg_diban_0_0_1"}},
    {"background_plate_{1}", {"Panel_1/Sprite"}},
    {"background_it_gets_harder_{0}_{1}", {"Panel_2/Sprite"}},
    {"background_fill_in_the_morethemes_{0}_{1}", {"Panel_3/Sprite"}},
    {"background_fill_in_the_friend_{0}_{1}", {"Panel_4/Sprite"}},
    {"background_what_are_extra_words_{0}_{1}", {"Panel_6/Sprite"}},
    {"background_fill_in_the_definition_EN_{1}", {"Panel_7/Sprite"}},
    {"background_fill_in_the_superhint_EN_{1}", {"Panel_8/Sprite"}},
};

}  // namespace

void HowToPlayDialog::initView() {
    setPictures();
    if (_tPanels.empty()) {
        // An empty list stands for every panel, and showing them this way leaves the saved
        // schedule untouched.
        for (int panel = 1; panel <= kPanelCount; ++panel) _tPanels.push_back(panel);
    } else {
        saveManager().saveCurHowIDAdd();
    }
    if (!contains(_tPanels, 1)) view().play("arrow", true);

    std::vector<engine::Node*> panels;
    for (const int number : _tPanels) panels.push_back(view().panel(number).get());
    view().PageView->setPages(panels);
    layOutPoints();
    refreshPage();
}

void HowToPlayDialog::setPictures() {
    // Theme 1 has pictures of its own, and every other theme shares variant 2.
    const int variant = gamingManager().effectiveThemeID() == 1 ? 1 : 2;
    for (const Picture& picture : kPictures) {
        // A pattern may leave out {0}: for variant 2, "theme_letter_bg_{1}" becomes
        // "theme_letter_bg_2" whatever the library. The patterns come from a table, so fmt has to
        // parse them at run time.
        const std::string frame = fmt::format(fmt::runtime(picture.frame), flagOf(currentLibrary()), variant);
        for (const char* path : picture.nodes) {
            const Handle<engine::Sprite> sprite = view().child(path);
            sprite->setSpriteFrame("HowToPlayDialogViewRes1/" + frame + ".png");
        }
    }
}

void HowToPlayDialog::layOutPoints() {
    const int count = view().PageView->getPageCount();
    const float step = view().point(1)->getContentSize().width + kPointGap;
    // With a background 600 wide, points 20 wide and 3 pages, the step is 40 and the start 220,
    // which puts the points at 260, 300 and 340.
    const float start = (view().Image_bg->getContentSize().width - count * step) / 2 - kPointGap;
    // The loop covers all the points, not just the used ones, so that the surplus is hidden. A
    // single page shows none.
    for (int number = 1; number <= kPanelCount; ++number) {
        view().point(number)->setPositionX(start + number * step);
        view().point(number)->setVisible(count > 1 && number <= count);
    }
    view().Sprite_page_cur_point->setVisible(count > 1);
}

void HowToPlayDialog::initContrl() {
    view().Button_left->onClick([this] { turnTo(view().PageView->getCurrentPageIndex() - 1); });
    view().Button_right2->onClick([this] { turnTo(view().PageView->getCurrentPageIndex() + 1); });
    view().PageView->onPageChanged([this](int) { refreshPage(); });
    closeOnClick(*view().Button_close);
    closeOnClick(*view().Button_close1);
    playEffect(strSoundOpenWindow);
}

void HowToPlayDialog::turnTo(int index) {
    view().PageView->scrollToPage(index);
    refreshPage();
}

void HowToPlayDialog::refreshPage() {
    // Page indexes count from 0, points from 1.
    const int page = view().PageView->getCurrentPageIndex() + 1;
    const bool isLast = page == view().PageView->getPageCount();
    view().Sprite_page_cur_point->setPosition(view().point(page)->getPosition());
    view().Button_left->setVisible(page > 1);
    view().Button_right->setVisible(!isLast);
    // The last page swaps the right arrow for a second close button. A single page is first and
    // last at once, so it has neither arrow.
    view().Button_close1->setVisible(isLast);
}

}  // namespace glyphora
