/*
 * Plays a timed show on the director's overlay and reports whether the player saw it through. The
 * constructor loads the sheet and adds a Show node, whose actions run the countdown, the reward
 * and the fade. The owner calls advance() each frame until the result is no longer pending, and
 * draw() after the game's own drawing. Destroying the Interlude removes the node and then its
 * sheet.
 */
#include "host/Interlude.h"

#include <cmath>
#include <utility>

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/RadialProgress.h"
#include "engine/Renderer.h"
#include "engine/View.h"

namespace host {

using namespace engine;
using cst::VideoResult;

namespace {

constexpr const char* kSheet = "InterludeRes1.plist";
constexpr float kFadeSeconds = 0.25f;
constexpr float kCheerSeconds = 0.7f;

struct Captions {
    const char* waiting;
    const char* earned;
};

Captions captionsIn(cst::DeviceLanguage language) {
    switch (language) {
        case cst::DeviceLanguage::kFrench: return {"Votre récompense arrive…", "Et voilà !"};
        case cst::DeviceLanguage::kGerman: return {"Deine Belohnung kommt…", "Da ist sie!"};
        default: return {"Your reward is on its way…", "Here it is!"};
    }
}

}  // namespace

class Interlude::Show : public Node {
public:
    explicit Show(Captions captions) : _captions(captions), _view(addChild(View::load("InterludeView"))) {
        _view.setPosition(Director::getInstance().getVisibleSize().middle());
        with<Text>("Text_caption", [&](Text& caption) { caption.setString(captions.waiting); });
        with<Button>("Button_close", [this](Button& button) { button.onClick([this] { leave(); }); });
        _view.play("show");
        runAction(act::tween(kFadeSeconds, [this](float share) { _fPresence = share; }));
        // Left alone, the show counts for 5 seconds, cheers for 0.7 and fades for 0.25, so it ends
        // after about 5.95 seconds.
        runAction(act::sequence({act::tween(kSeconds, [this](float share) { countDown(1 - share); }),
                                 act::call([this] { reward(); }), act::delay(kCheerSeconds),
                                 act::call([this] { leave(); })}));
    }

    // Presence is also 0 before the fade-in, so leaving has to be checked as well. Closing during
    // the cheer still counts as watched, since reward() has already run.
    VideoResult result() const { return _bLeaving && _fPresence == 0 ? _kEarned : VideoResult::kPending; }

private:
    /// The countdown does not depend on the layout, so that a broken one cannot hold the player.
    template <class T>
    void with(std::string_view name, auto change) {
        // A node that is missing or of another type is skipped.
        if (auto* node = dynamic_cast<T*>(_view.find(name))) change(*node);
    }

    void countDown(float shareLeft) {
        // Rounded up, so the number reaches 0 only at the very end: half the time left is 2.5
        // seconds and shows 3.
        const auto seconds = static_cast<int>(std::ceil(shareLeft * kSeconds));
        with<Text>("Text_seconds", [&](Text& text) { text.setString(std::to_string(seconds)); });
        with<RadialProgress>("Ring", [&](RadialProgress& ring) { ring.setPercent(100 * (1 - shareLeft)); });
    }

    void reward() {
        _kEarned = VideoResult::kWatched;
        with<Text>("Text_caption", [&](Text& caption) { caption.setString(_captions.earned); });
        _view.play("reward");
    }

    void leave() {
        // The button, the Back key and the end of the sequence can all come here; only the first
        // call starts the fade.
        if (std::exchange(_bLeaving, true)) return;
        // Stops the countdown, so no reward can follow a break-off, and the fade-in, which would
        // fight over the presence.
        stopAllActions();
        // Starts from the presence reached so far, so closing halfway through the fade-in does not
        // flash to full.
        runAction(act::tween(kFadeSeconds,
                             [this, from = _fPresence](float share) { _fPresence = from * (1 - share); }));
    }

    void onKeyReleased(platform::Key key) override {
        if (key == platform::Key::kBack) leave();
    }

    /// Fades as one picture, so that its pieces do not show through each other.
    void drawTree(Renderer& renderer, const DrawState& state) override {
        if (_fPresence == 1) return Node::drawTree(renderer, state);
        renderer.beginLayer();
        Node::drawTree(renderer, state);
        renderer.setBlend(platform::Blend::kErase);
        // Erases the share that should be missing: at a presence of 0.25 the quad takes away 0.75
        // of the layer. The blend must go back to kOver before the layer is laid over the picture.
        renderer.drawQuad(state.tinted({}, kOpaque * (1 - _fPresence)), nullptr, renderer.visibleArea());
        renderer.setBlend(platform::Blend::kOver);
        renderer.endLayer();
    }

    Captions _captions;
    View& _view;
    float _fPresence = 0;
    bool _bLeaving = false;
    VideoResult _kEarned = VideoResult::kBrokenOff;
};

Interlude::Interlude(cst::DeviceLanguage language) : _input(Director::getInstance().getOverlay()) {
    SpriteFrames::getInstance().addSheet(kSheet);
    _pShow = Director::getInstance().getOverlay().add<Show>(captionsIn(language));
}

Interlude::~Interlude() {
    // The node goes first, as its view may still use frames of the sheet.
    _pShow->removeFromParent();
    SpriteFrames::getInstance().removeSheet(kSheet);
}

VideoResult Interlude::advance(float dt) {
    Director::getInstance().tickOverlay(dt);
    return _pShow->result();
}

void Interlude::draw() {
    Director::getInstance().draw(*_pShow);
}

}  // namespace host
