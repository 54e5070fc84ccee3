#pragma once

#include <vector>

#include "challenge/MedalRow.h"
#include "engine/Button.h"
#include "engine/LoadingBar.h"
#include "screen/Layer.h"

namespace glyphora {

struct CalendarLayerViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Node> Image_bg = child("Image_bg");
    Handle<engine::Button> Button_close = child("Button_close");
    Handle<engine::Button> Button_help = child("Button_help");
    Handle<engine::Button> Button_left = child("Button_left");
    Handle<engine::Button> Button_right = child("Button_right");
    Handle<engine::Button> Button_play = child("Button_play");
    Handle<engine::Text> Text_calendar_month_title = child("Text_calendar_month_title");
    Handle<engine::Text> Text_calendar_date_title = child("Text_calendar_date_title");
    Handle<engine::LoadingBar> LoadingBar_bar = child("LoadingBar_bar");
    Handle<engine::Node> Sprite_cleared = child("Sprite_cleared");
    MedalRow medals{{child("Sprite_copper"), child("Sprite_silver"), child("Sprite_gold")}};
};

/// The daily challenge's month: a crown on each day that earned one, the selected day's progress, and the way
/// into today's chain. Cells count from 0, row by row from the top, Sunday first.
class CalendarLayer : public WithView<Layer, CalendarLayerViewCsb> {
public:
    CalendarLayer() : WithView("CalendarLayer") {}

private:
    void initData() override;
    void initView() override;
    void initContrl() override;
    bool onTouchBegin(Vec2 point) override;

    void fadeInFromBlack();
    static void onButtonHelpClicked();
    void onButtonBackClicked();
    void turnPage(int monthsBack);
    void refreshViewDatesInfos();
    void refreshSelectedDatesInfos(int cell);
    void refreshMarker();
    void refreshPlayButton(int chaptersCleared);

    Date shownMonth() const { return _currentMonth.firstOfMonth(-_nHistoryMonthCountRef); }
    static int cellOf(Date day) { return day.firstOfMonth().weekday() + day.day - 1; }

    Date _currentMonth;
    Date _selectedDate;
    int _nHistoryMonthCountRef = 0;  ///< How many months back the shown month is.
    std::vector<Handle<engine::Text>> _tTextCalendarDates;
    std::vector<Handle<engine::Node>> _tSpriteCalendarModeFrame;
    Handle<engine::View> _pSpriteSelected;
};

}  // namespace glyphora
