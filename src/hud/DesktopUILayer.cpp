/*
 * Assembles the controls around the board and passes the level's calls on to the control
 * concerned. initView applies the theme and builds Members, whose parts share one view and one
 * gate. Calls that go through _pMembers, update and the touch handler among them, therefore need
 * initView to have run. Flights and praise bypass Members: the former go to free functions, the
 * latter becomes a child of this layer.
 */
#include "hud/DesktopUILayer.h"

#include "hud/CheatButton.h"
#include "hud/CoinCounter.h"
#include "hud/ControlsTheme.h"
#include "hud/Docks.h"
#include "hud/ExtraWordsButton.h"
#include "hud/Flights.h"
#include "hud/FreeHintButton.h"
#include "hud/FreeNode.h"
#include "hud/GiftBox.h"
#include "hud/HintButton.h"
#include "hud/IdleNotices.h"
#include "hud/Introductions.h"
#include "hud/MenuButton.h"
#include "hud/PraiseFloat.h"
#include "hud/Shuffle.h"
#include "hud/SuperHintButton.h"
#include "player/GameCareerManager.h"

namespace glyphora {
namespace {

constexpr int kPraiseZOrder = 1;

}  // namespace

// Declaration order is construction order. The three references come first because the controls'
// initialisers read them, and docks comes before the other controls so that they are built with
// the groups already in place.
struct DesktopUILayer::Members {
    engine::Node& layer;
    ControlsView& view;
    ControlGate& gate;

    Docks docks{view};
    CoinCounter coins{view};
    MenuButton menu{view, gate};
    HintButton hint{view, gate};
    SuperHintButton superHint{layer, view, gate};
    FreeHintButton freeHint{view, gate};
    Shuffle shuffle{view, gate};
    ExtraWordsButton extraWords{view, gate};
    GiftBox gift{view, gate};
    IdleNotices idle{*view._pSpriteHint};
    Introductions introductions{view, gate};
};

DesktopUILayer::DesktopUILayer() : WithView("DesktopUILayer") {}

// Defaulted here and not in the header, because unique_ptr can delete Members only where the
// struct is complete.
DesktopUILayer::~DesktopUILayer() = default;

void DesktopUILayer::initTouchEvent() {
    setTouchEnabled(true);
    setSwallowTouches(true);
}

void DesktopUILayer::initView() {
    applyTheme(view());
    _pMembers.reset(new Members{*this, view(), _gate});
    setUpCheatButton(view(), _gate);
    // Must follow the creation of Members: the Docks constructor moves the left top group, and the
    // position read here is the docked one.
    FreeNode::addIfUnlocked(*this, _gate, view()._pNodeLeftTop->getPosition());
}

void DesktopUILayer::update(float dt) {
    Layer::update(dt);
    // Idle time counts only in play, while coins, hint price and docks are refreshed in every
    // frame.
    if (_gate.isInPlay()) _pMembers->idle.update(dt);
    _pMembers->coins.update();
    _pMembers->hint.update(dt);
    _pMembers->docks.update();
}

bool DesktopUILayer::onTouchBegin(Vec2) {
    resetIdleCounters();
    // A touch resets the idle counters in either case, but is claimed only while an introduction
    // runs.
    return _pMembers->introductions.isRunning();
}

void DesktopUILayer::onAcceleration(platform::Acceleration sample) {
    _pMembers->shuffle.onAcceleration(sample);
}

void DesktopUILayer::resetIdleCounters() {
    _pMembers->idle.reset();
}

void DesktopUILayer::actUI(Slide way) {
    _pMembers->docks.slide(way);
}

// The shared view is themed first, then the three controls that keep themed state of their own
// renew it.
void DesktopUILayer::refreshTheme() {
    applyTheme(view());
    _pMembers->menu.refreshTheme();
    _pMembers->extraWords.refreshTheme();
    _pMembers->coins.refreshTheme();
}

// A combo without praise still calls `done`, at once, so a caller that waits for it is not left
// hanging. Otherwise the float takes `done` over.
void DesktopUILayer::showFloatNode(int combo, Done done) {
    const Praise* praise = praiseFor(combo);
    if (!praise) {
        if (done) done();
        return;
    }
    addChild(create<PraiseFloat>(*praise, std::move(done)), kPraiseZOrder).setPosition(VisibleRect::center());
    if (praise->isHighest()) gameCareerManager().firstExcellent();
}

void DesktopUILayer::showFlyParticles(const std::string& file, Vec2 from, Vec2 to, Done done) {
    flyParticles(_gate, file, from, to, std::move(done));
}

void DesktopUILayer::showFlyFramesAnimation(int coins, Vec2 from, Vec2 to, Done done) {
    flyCoins(_gate, coins, from, to, std::move(done));
}

void DesktopUILayer::showExtraPreview(const std::string& word) {
    _pMembers->extraWords.showPreview(word);
}

void DesktopUILayer::checkAndShowExtraWordsButtonEffect() {
    _pMembers->extraWords.checkEffect();
}

void DesktopUILayer::addFreehintVedioOverCount() {
    _pMembers->freeHint.addFreehintVedioOverCount();
}

void DesktopUILayer::showLuckyBox() {
    _pMembers->gift.show();
}

bool DesktopUILayer::isSuperHintMaskShowed() const {
    return _pMembers->superHint.isSuperHintMaskShowed();
}

void DesktopUILayer::hideSuperHintMask() {
    _pMembers->superHint.hideSuperHintMask();
}

}  // namespace glyphora
