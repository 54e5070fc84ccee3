#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/Geometry.h"
#include "platform/Singleton.h"

namespace platform {
class Texture;
}

namespace engine {

/// The borders of a nine-slice picture, which keep their size when it is stretched.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// A picture inside a texture. It keeps the texture alive, so a sprite outlasts the release of its sheet.
struct SpriteFrame {
    std::string name;
    std::shared_ptr<platform::Texture> texture;
    Rect rect;  ///< In pixels from the upper left. A pixel is a design point.
    Insets slice;
};

using Sheet = std::unordered_map<std::string, SpriteFrame>;

/// Reads a sheet file and the PNG of the same name beside it. A malformed one is reported.
std::optional<Sheet> readSheet(const std::string& file);

/// The frames of the sheets that are loaded, by name.
class SpriteFrames : public platform::Singleton<SpriteFrames> {
public:
    /// Loading a sheet that is loaded changes nothing.
    void addSheet(const std::string& file);
    void removeSheet(const std::string& file);
    bool isLoaded(const std::string& file) const { return _tSheets.contains(file); }

    /// An existence test: a frame that is not there is not reported.
    bool contains(const std::string& name) const { return lookUp(name) != nullptr; }
    /// A frame that is not there is reported as missing and has no texture.
    SpriteFrame get(const std::string& name) const;

private:
    const SpriteFrame* lookUp(const std::string& name) const;

    std::unordered_map<std::string, Sheet> _tSheets;
};

}  // namespace engine
