#pragma once

#include <functional>
#include <string>

#include "platform/Geometry.h"

namespace glyphora {

/// What the rest of the game asks of the controls around the board. Points are on the screen.
class Controls {
public:
    using Done = std::function<void()>;
    enum class Slide { kPush, kPull };

    /// False while anything else has the player's attention; no control acts then.
    virtual bool canUIGoOnWorking() const = 0;
    /// The player did something, so the idle hints start their wait again.
    virtual void resetIdleCounters() = 0;
    /// Moves the controls off the screen, or back.
    virtual void actUI(Slide way) = 0;
    virtual void refreshTheme() = 0;

    /// Praises a run of correct words. Below 2 there is no praise, and `done` runs at once.
    virtual void showFloatNode(int combo, Done done) = 0;
    virtual void showFlyParticles(const std::string& file, platform::Vec2 from, platform::Vec2 to,
                                  Done done) = 0;
    /// Flies a pack of coins. It credits nothing; `done` runs when the pack has arrived and burst.
    virtual void showFlyFramesAnimation(int coins, platform::Vec2 from, platform::Vec2 to, Done done) = 0;
    /// The coin of the coin counter.
    virtual platform::Vec2 getIconPosOnScreen() const = 0;

    virtual platform::Vec2 getExtraWordButtonPosOnScreen() const = 0;
    /// Shows a collected word under the extra-words button.
    virtual void showExtraPreview(const std::string& word) = 0;
    /// Lets the extra-words button pulse while the jar is full.
    virtual void checkAndShowExtraWordsButtonEffect() = 0;

    /// A video opened from the free-hint button was watched. After enough of them the button goes.
    virtual void addFreehintVedioOverCount() = 0;
    /// Offers the stuck-help gift.
    virtual void showLuckyBox() = 0;
    virtual bool isSuperHintMaskShowed() const = 0;
    virtual void hideSuperHintMask() = 0;

protected:
    ~Controls() = default;
};

}  // namespace glyphora
