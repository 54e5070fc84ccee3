#pragma once

#include <string>
#include <string_view>

namespace host {

/// Turns a text into printable characters that do not invite editing. This is no encryption, and it must
/// never change: every saved game is written in it.
std::string scramble(std::string_view text);
/// The reverse. A text that `scramble` did not make comes back as it is.
std::string unscramble(std::string_view scrambled);

}  // namespace host
