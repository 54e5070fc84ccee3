/*
 * Places and scales the groups of controls once, on construction, then moves them in two ways.
 * update lifts the three lower groups above a loaded banner, and slide shifts groups out of the
 * screen or back by a relative distance. Both depend on _originBottomMargin, which placeGroups
 * records and update compares with the present height to see whether the lower groups still stand
 * where they were first put.
 */
#include "hud/Docks.h"

#include <fmt/core.h>

#include <cmath>

#include "core/Log.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/SaveManager.h"
#include "player/ScreenFit.h"

namespace glyphora {
namespace {

// Widens the safe insets: one of 40 keeps the controls 52 away from the edge.
constexpr float kSafeAreaFactor = 1.3f;
constexpr float kRoundButtonScale = 0.86f;
// Shares of the screen's height
constexpr float kUpperSideHeight = 0.47f;
constexpr float kLowerSideHeight = 0.35f;
constexpr float kCenterHeight = 2.f / 3;

constexpr float kSlideDistance = 200;
constexpr float kSlideSeconds = 0.5f;

}  // namespace

Docks::Docks(ControlsView& view) : _view(view) {
    placeGroups();
    scaleGroups();
}

Vec2 Docks::leftDock() {
    return {0, VisibleRect::height() * kUpperSideHeight};
}

void Docks::placeGroups() {
    const auto [width, height] = VisibleRect::size();
    const Vec2 notch{0, cst::helpFunc().getSafeTop() * kSafeAreaFactor};
    // Recorded before the lower groups are placed, since update later recognises their resting
    // height by this value.
    _originBottomMargin = cst::helpFunc().getSafeBottom() * kSafeAreaFactor;
    cclog(fmt::format("safeBottom:{:g}", _originBottomMargin));

    _view._pNodeLeftTop->setPosition(VisibleRect::leftTop() - notch);
    _view._pNodeTop->setPosition(VisibleRect::top() - notch);
    _view._pNodeTop1->setPosition(VisibleRect::top() - notch);
    _view._pNodeRightTop->setPosition(VisibleRect::rightTop() - notch);
    _view._pNodeCenter->setPosition({width / 2, height * kCenterHeight});
    _view._pNodeLeft->setPosition(leftDock());
    _view._pNodeRight1->setPosition({width, height * kUpperSideHeight});
    _view._pNodeLeft1->setPosition({0, height * kLowerSideHeight});
    _view._pNodeRight->setPosition({width, height * kLowerSideHeight});
    placeBottomGroups(_originBottomMargin);
}

void Docks::placeBottomGroups(float height) {
    const Vec2 lift{0, height};
    _view._pNodeLeftBottom->setPosition(VisibleRect::leftBottom() + lift);
    _view._pNodeBottom->setPosition(VisibleRect::bottom() + lift);
    _view._pNodeRightBottom->setPosition(VisibleRect::rightBottom() + lift);
}

// The centre and bottom groups are left at their own scale. With an adaptation scale of 1.5 the
// round buttons get 1.29 and the upper groups 1.5.
void Docks::scaleGroups() {
    const float scale = getAdaptationScale();
    for (const auto& group : {_view._pNodeRight, _view._pNodeRight1, _view._pNodeLeft, _view._pNodeLeftBottom,
                              _view._pNodeRightBottom}) {
        group->setScale(kRoundButtonScale * scale);
    }
    for (const auto& group :
         {_view._pNodeRightTop, _view._pNodeLeftTop, _view._pNodeTop, _view._pNodeTop1, _view._pNodeLeft1}) {
        group->setScale(scale);
    }
}

void Docks::update() {
    const engine::Node& group = *_view._pNodeLeftBottom;
    // Groups that are sliding, or have slid away, are lifted when they are back.
    const bool atOrigin = !group.hasActions() && std::abs(group.getPosition().y - _originBottomMargin) < 0.5f;
    if (saveManager()._strShowBannerAdRealState && atOrigin && cst::helpFunc().bannerDidLoad()) {
        // The banner's height replaces the margin and is not added to it. With a margin of 0 and a
        // banner of 100 the groups go to 100, the test above then fails, and the lift is not
        // repeated.
        placeBottomGroups(getBannerAdHeight());
    }
}

// The moves are relative, so a push has to be matched by one slide the other way. A lower group at
// 100 goes to -100 and returns to 100, which keeps a banner lift intact. Two pushes in a row would
// carry it 400 away.
void Docks::slide(Controls::Slide way) {
    const float distance = way == Controls::Slide::kPush ? kSlideDistance : -kSlideDistance;
    const auto move = [distance](Vec2 outward, std::initializer_list<Handle<engine::Node>> groups) {
        for (const auto& group : groups) group->runAction(act::moveBy(kSlideSeconds, outward * distance));
    };
    move({0, 1}, {_view._pNodeTop, _view._pNodeLeftTop, _view._pNodeRightTop});
    move({0, -1}, {_view._pNodeBottom, _view._pNodeLeftBottom, _view._pNodeRightBottom});
    move({1, 0}, {_view._pNodeRight, _view._pNodeRight1});
    move({-1, 0}, {_view._pNodeLeft, _view._pNodeLeft1});
}

}  // namespace glyphora
