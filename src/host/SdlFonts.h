#pragma once

#include <map>

#include "platform/Canvas.h"

namespace host {

/// Fonts through SDL_ttf. They are not hinted, so that a text keeps its shape at every scale. Each file is
/// opened once.
class SdlFonts : public platform::Fonts {
public:
    std::shared_ptr<platform::Font> open(const std::string& path) override;

private:
    std::map<std::string, std::shared_ptr<platform::Font>> _tOpened;
};

}  // namespace host
