#pragma once

#include <memory>
#include <string>

namespace host {
class SdlCanvas;
}
namespace platform {
class Texture;
}

namespace bench {

/// What the game is measured against: one full-screen picture, drawn and waited for.
class Floor {
public:
    /// The picture is a file among the resources in that folder.
    Floor(host::SdlCanvas& canvas, const std::string& resourceFolder);

    void drawFrame();

private:
    host::SdlCanvas& _canvas;
    std::shared_ptr<platform::Texture> _pPicture;
};

/// The cost of being there at all.
struct Start {
    double milliseconds = 0;  ///< From nothing to the first finished frame.
    double peakMegabytes = 0;
};

Start startFloor();

}  // namespace bench
