/*
 * Shows the challenge's history as a page of day cells and opens today's chain. The shown month is
 * the current one minus a page offset, while the selected date is kept apart from it, so paging
 * neither moves nor loses the selection. cellOf turns a date into a cell, and onTouchBegin turns a
 * point back into one. initData has to run before initView, which draws from the dates and lives
 * that it sets.
 */
#include "challenge/CalendarLayer.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/Log.h"
#include "data/Tables.h"
#include "engine/ColorLayer.h"
#include "player/SaveManager.h"
#include "player/ScreenFit.h"
#include "screen/Curtain.h"
#include "screen/UIManager.h"

namespace glyphora {
namespace {

// Six rows are needed: when the 1st is a Saturday, day 31 falls into cell 6 + 31 - 1 = 36, which
// lies in the sixth row.
constexpr int kRows = 6;
constexpr int kColumns = 7;
/// From the panel's middle. The layout places the cells to match.
constexpr Rect _rectCalendar{-312, -180, 624, 413};

constexpr Color kFutureDay{205, 205, 205, 255};
constexpr Color kPlayCaption{81, 154, 0, 255};
constexpr Color kPlayShadow{254, 255, 150, 255};
constexpr Color kDisabledCaption{118, 118, 118, 255};
constexpr Color kDisabledShadow{204, 204, 204, 255};
constexpr float kCrownScale = 0.8f;
constexpr float kCrownRise = 1.25f;
constexpr float kFadeInSeconds = 0.5f;

int historyPages() {
    return tableConstant().CONST_CALENDAR_HISTORY_PAGE_NUM;
}

void showDay(engine::Text& number, Date day) {
    number.setVisible(true);
    number.setString(std::to_string(day.day));
    // The colour is also a mark: refreshSelectedDatesInfos accepts only numbers in cBrown4, so a
    // day after today cannot be selected.
    number.setTextColor(day.number() > Date::today().number() ? kFutureDay : cBrown4);
    // The labels are reused for every month, so the crown of the month shown before has to go.
    number.removeAllChildren();

    const Medal medal = medalFor(chaptersClearedOn(day));
    if (medal == Medal::kNone) return;
    const std::string frame =
        fmt::format("CalendarLayerViewRes1/rili_wangguan_{}.png", static_cast<int>(medal));
    auto& crown = number.addChild(std::make_unique<engine::Sprite>(frame), -1);
    crown.setName("crown");
    crown.setScale(kCrownScale);
    // The factor above 1 lifts the crown over the number: a label 40 high puts it at 50.
    crown.setPosition({number.getContentSize().width / 2, number.getContentSize().height * kCrownRise});
}

}  // namespace

void CalendarLayer::initData() {
    _selectedDate = Date::today();
    _currentMonth = _selectedDate.firstOfMonth();
    // Yesterday's lost lives are refilled before the view is built. Otherwise a stored 0 would
    // make refreshPlayButton show today as over.
    refillChallengeLives();
}

void CalendarLayer::initView() {
    view().Image_bg->setScale(getAdaptationScale());
    // The layout's names count from 1 and the vectors from 0, so Text_calendar_date_1 becomes cell
    // 0.
    for (int cell = 1; cell <= kRows * kColumns; ++cell) {
        const Handle<engine::Text> number = view().child(fmt::format("Text_calendar_date_{}", cell));
        const Handle<engine::Node> frame = view().child(fmt::format("calendar_mode_{}", cell));
        _tTextCalendarDates.push_back(number);
        _tSpriteCalendarModeFrame.push_back(frame);
    }
    _pSpriteSelected = view().Image_bg->addChild(engine::View::load("CalendarDateSelectedNodeView"), 1);
    _pSpriteSelected->setName("CalendarDateSelectedNode");

    // The month is drawn first, because selecting a day tests the visibility and colour that this
    // sets.
    refreshViewDatesInfos();
    refreshSelectedDatesInfos(cellOf(_selectedDate));
    view().play("in");
    fadeInFromBlack();
}

void CalendarLayer::fadeInFromBlack() {
    auto& black =
        addChild(std::make_unique<engine::ColorLayer>(Color{0, 0, 0, 255}), kZorder::kTranslateLayer);
    black.runAction(act::sequence({act::fadeOut(kFadeInSeconds, Ease::kCubicInOut), act::removeSelf()}));
}

void CalendarLayer::initContrl() {
    setTouchEnabled(true);
    // Left leads to older months, so it adds to the number of months back.
    view().Button_left->onClick([this] { turnPage(1); });
    view().Button_right->onClick([this] { turnPage(-1); });
    view().Button_play->onClick(playDailyChain);
    view().Button_help->onClick(onButtonHelpClicked);
    view().Button_close->onClick([this] { onButtonBackClicked(); });
}

void CalendarLayer::onButtonHelpClicked() {
    uiManager().showDialogByName(screens::HowToPlayInCalendarDialog);
    playEffect(strSoundButton1);
}

void CalendarLayer::onButtonBackClicked() {
    gotoSessionBehindCurtain(kType::kSession::kMain);
    playEffect(strSoundButton1);
    // The button goes dead after the first tap, so another tap cannot ask for the switch again.
    view().Button_close->setTouchEnabled(false);
}

bool CalendarLayer::onTouchBegin(Vec2 point) {
    const engine::Node& panel = *view().Image_bg;
    // The point is measured from the panel's middle, as _rectCalendar is.
    const Vec2 place = panel.convertToNodeSpace(point) - panel.getContentSize().middle();
    if (!_rectCalendar.contains(place)) return true;

    // The y axis points up, so rows are subtracted to count from the top. At x 0, y 200 the row is
    // 6 - 5 = 1 and the column 3 + 1 = 4, which gives cell 3.
    const int row = kRows - static_cast<int>((place.y - _rectCalendar.y) / (_rectCalendar.height / kRows));
    const int column = static_cast<int>((place.x - _rectCalendar.x) / (_rectCalendar.width / kColumns)) + 1;
    cclog(fmt::format("row={} col={}", row, column));
    // A point on the top edge would give row 0 and one on the right edge column 8. Neither is a
    // cell.
    if (row >= 1 && column <= kColumns) refreshSelectedDatesInfos((row - 1) * kColumns + column - 1);
    return true;
}

void CalendarLayer::turnPage(int monthsBack) {
    playEffect(strSoundButton1);
    // Page 0 is the current month, so no later month can be reached.
    _nHistoryMonthCountRef = std::clamp(_nHistoryMonthCountRef + monthsBack, 0, historyPages());
    refreshViewDatesInfos();
}

void CalendarLayer::refreshViewDatesInfos() {
    const Date month = shownMonth();
    view().Text_calendar_month_title->setString(monthName(month));
    view().Button_left->setVisible(_nHistoryMonthCountRef < historyPages());
    view().Button_right->setVisible(_nHistoryMonthCountRef > 0);

    // Everything is hidden first, so cells outside the month stay invisible and cannot be
    // selected. In a month that begins on a Wednesday, day 1 goes to cell 3 and day 31 to cell 33.
    for (const auto& number : _tTextCalendarDates) number->setVisible(false);
    for (Date day = month; day.day <= month.daysInMonth(); ++day.day)
        showDay(*_tTextCalendarDates[cellOf(day)], day);
    refreshMarker();
}

void CalendarLayer::refreshSelectedDatesInfos(int cell) {
    const engine::Text& number = *_tTextCalendarDates[cell];
    if (!number.isVisible() || number.getTextColor() != cBrown4) return;

    // The distance to the cell of the 1st gives the date. If the 1st is in cell 3, cell 10 is
    // seven days later, the 8th.
    _selectedDate = shownMonth().plusDays(cell - cellOf(shownMonth()));
    view().Text_calendar_date_title->setString(
        fmt::format("{} {}", monthName(_selectedDate), _selectedDate.day));
    refreshMarker();
    _pSpriteSelected->play("select");

    const int cleared = chaptersClearedOn(_selectedDate);
    view().LoadingBar_bar->setPercent(chainPercent(cleared));
    view().medals.showUpTo(medalFor(cleared));
    refreshPlayButton(cleared);
}

void CalendarLayer::refreshMarker() {
    // On another month's page the marker is hidden, and it comes back when the selected date's
    // month is shown again.
    _pSpriteSelected->setVisible(_selectedDate.firstOfMonth() == shownMonth());
    _pSpriteSelected->setPosition(_tSpriteCalendarModeFrame[cellOf(_selectedDate)]->getPosition());
}

void CalendarLayer::refreshPlayButton(int chaptersCleared) {
    const bool isToday = _selectedDate == Date::today();
    // The stored lives belong to today alone, so a past day is over only with gold. Without it the
    // button stays visible but disabled.
    const bool isOver =
        medalFor(chaptersCleared) == Medal::kGold || (isToday && saveManager()._tChallengeLifeValue == 0);
    view().Sprite_cleared->setVisible(isOver);

    engine::Button& play = *view().Button_play;
    play.setVisible(!isOver);
    play.setEnabled(isToday);
    play.getTitleLabel().setTextColor(isToday ? kPlayCaption : kDisabledCaption);
    play.getTitleLabel().enableShadow(isToday ? kPlayShadow : kDisabledShadow, {0, -1});
}

}  // namespace glyphora
