#pragma once

#include <string>
#include <string_view>

namespace glyphora {

/// The text of a key of `TableLanguage` in the interface language, or in English when it has none in that.
/// A key that the table lacks is reported as missing, and shown as it is.
std::string lang(std::string_view key);

}  // namespace glyphora
