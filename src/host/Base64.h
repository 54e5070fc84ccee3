#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

std::string toBase64(std::string_view bytes);
/// Line breaks and padding are passed over. Gives nothing for a text with any other foreign character.
std::optional<std::string> fromBase64(std::string_view text);

}  // namespace host
