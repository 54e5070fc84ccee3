#pragma once

#include "screen/Screens.h"

namespace glyphora {

/// The curtain. It closes in one of three ways, drawn at random, and opens in the way that it last closed.
class TranslateLayer : public WithView<Layer> {
public:
    explicit TranslateLayer(TranslateLayerArgs args) : WithView("TranslateLayer"), _tArgs(std::move(args)) {}

private:
    void initTouchEvent() override { blockTouches(); }
    void initView() override;
    void onFrameEvent(FrameEventFlags flags) override;
    bool isOpening() const { return _tArgs.way == TranslateLayerArgs::Way::kIn; }

    TranslateLayerArgs _tArgs;
    // Sheets of their own, so that only the curtain that is drawn takes memory.
    const SheetSet _clouds{"CurtainCloudsRes"};
    const SheetSet _tiles{"CurtainTilesRes"};
};

}  // namespace glyphora
