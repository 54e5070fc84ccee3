#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheet_packer {

/// Gives the value of a variable, or nothing when there is none of that name.
using Lookup = std::function<std::optional<std::string>(const std::string& name)>;

/// Replaces every `{expression}` in `text` by its value, innermost first. Throws on a faulty expression.
std::string interpolate(std::string_view text, const Lookup& lookup);

/// Splits a list at white space and spells out ranges such as `1..9` and `A..Z`.
std::vector<std::string> splitList(const std::string& text);

}  // namespace sheet_packer
