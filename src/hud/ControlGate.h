#pragma once

#include <functional>
#include <memory>

#include "level/Controls.h"

namespace engine {
class Widget;
}

namespace glyphora {

/// Decides whether a control may act. None does while a dialog, a flight, an introduction, the dictionary or
/// the super-hint mask has the player's attention, or once the level is decided.
class ControlGate {
public:
    enum class UnderMask { kClosed, kOpen };

    explicit ControlGate(Controls& controls) : _controls(controls) {}

    /// False from the start of a session switch on, although the controls are still on the scene then.
    bool isInPlay() const;
    bool isOpen(UnderMask underMask = UnderMask::kClosed) const;

    /// Keeps the gate closed until the returned function is called, which may be after the controls are gone.
    [[nodiscard]] std::function<void()> hold();

    /// Has a click on `button` run `action` while the gate is open. Any touch on it ends the player's
    /// idleness.
    void guard(engine::Widget& button, std::function<void()> action,
               UnderMask underMask = UnderMask::kClosed);

private:
    Controls& _controls;
    std::shared_ptr<int> _nShowFlyEffectAniRef = std::make_shared<int>(0);
};

}  // namespace glyphora
