/*
 * Draws one picture over the whole canvas and waits for it, as a baseline for the game's own
 * frames. The texture is loaded in the constructor, which throws without it, so drawFrame() has
 * one to draw. startFloor() builds both from nothing and times them up to the first finished
 * frame.
 */
#include "bench/Floor.h"

#include <array>
#include <optional>
#include <stdexcept>

#include "bench/Measures.h"
#include "host/SdlCanvas.h"
#include "pilot/Device.h"

namespace bench {
namespace {

/// A sheet that holds one backdrop and nothing else.
constexpr const char* kPicture = "/pic/Theme1_2_Res1.png";

}  // namespace

Floor::Floor(host::SdlCanvas& canvas, const std::string& resourceFolder)
    : _canvas(canvas), _pPicture(canvas.loadTexture(resourceFolder + kPicture)) {
    if (!_pPicture) throw std::runtime_error("the resources have not been built");
}

void Floor::drawFrame() {
    const auto [width, height] = _canvas.frameSize();
    constexpr platform::Color kWhite{255, 255, 255, 255};
    const std::array<platform::Vertex, 4> corners{{{{0, 0}, kWhite, {0, 0}},
                                                   {{width, 0}, kWhite, {1, 0}},
                                                   {{width, height}, kWhite, {1, 1}},
                                                   {{0, height}, kWhite, {0, 1}}}};
    _canvas.beginFrame();
    _canvas.drawTriangles(_pPicture.get(), platform::Blend::kOver, corners, std::array{0, 1, 2, 0, 2, 3});
    _canvas.endFrame();
    _canvas.waitForFrame();
}

Start startFloor() {
    pilot::RecordingDiagnostics diagnostics(true);
    std::optional<host::SdlCanvas> canvas;
    // Declared after the canvas, to which it keeps a reference, and so destroyed before it. Both
    // live outside the timed work, which leaves their destruction out of the figure.
    std::optional<Floor> floor;
    const double milliseconds = millisecondsOf([&] {
        floor.emplace(canvas.emplace(host::DeviceModel().frame, diagnostics), pilot::builtResources());
        floor->drawFrame();
    });
    return {milliseconds, peakResidentMegabytes()};
}

}  // namespace bench
