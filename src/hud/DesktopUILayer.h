#pragma once

#include <memory>

#include "hud/ControlGate.h"
#include "hud/DesktopUILayerViewCsb.h"
#include "level/Controls.h"
#include "screen/Layer.h"

namespace glyphora {

/// The controls around the board, made anew for each level. Each control is a class of its own; this layer
/// puts them together and answers for them.
class DesktopUILayer : public WithView<Layer, DesktopUILayerViewCsb>, public Controls {
public:
    DesktopUILayer();
    ~DesktopUILayer() override;

    void update(float dt) override;

    bool canUIGoOnWorking() const override { return _gate.isOpen(); }
    void resetIdleCounters() override;
    void actUI(Slide way) override;
    void refreshTheme() override;

    void showFloatNode(int combo, Done done) override;
    void showFlyParticles(const std::string& file, Vec2 from, Vec2 to, Done done) override;
    void showFlyFramesAnimation(int coins, Vec2 from, Vec2 to, Done done) override;
    Vec2 getIconPosOnScreen() const override { return view()._pSpriteCoin->getWorldPosition(); }

    Vec2 getExtraWordButtonPosOnScreen() const override {
        return view()._pButtonExtra->getWorldBox().center();
    }
    void showExtraPreview(const std::string& word) override;
    void checkAndShowExtraWordsButtonEffect() override;

    void addFreehintVedioOverCount() override;
    void showLuckyBox() override;
    bool isSuperHintMaskShowed() const override;
    void hideSuperHintMask() override;

private:
    struct Members;

    void initTouchEvent() override;
    /// The view stays at the origin, so that its groups are placed in the screen's own points.
    void initCsbInterface() override {}
    void initView() override;

    bool onTouchBegin(Vec2 point) override;
    void onAcceleration(platform::Acceleration sample) override;

    ControlGate _gate{*this};
    std::unique_ptr<Members> _pMembers;
};

}  // namespace glyphora
