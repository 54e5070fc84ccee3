#pragma once

#include <string>

namespace glyphora {

/// Keeps a picked picture, given as Base64 text, as the player's own background. When it is no picture or
/// cannot be written, this says so and returns false, and the earlier one stays.
bool saveOwnPicture(const std::string& text);

}  // namespace glyphora
