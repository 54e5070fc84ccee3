/*
 * Fills the settings from a table that pairs each name with its field and its built text, and lets
 * a setting be replaced by name. Both ways go through set, so a built value is checked as strictly
 * as a replacement, and a bad one throws out of the constructor.
 */
#include "core/BuildSettings.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>
#include <variant>

#include "core/Text.h"

namespace glyphora {
namespace {

using Field = std::variant<std::string BuildSettings::*, bool BuildSettings::*, float BuildSettings::*>;

struct Setting {
    std::string_view name;
    Field field;
    std::string_view builtValue;
};

// SETTING turns each entry of the included list into a row. An entry whose name is no field does
// not compile.
constexpr Setting kSettings[] = {
#define SETTING(name, value) {#name, &BuildSettings::name, value},
#include <BuildSettings.inc>
#undef SETTING
};

bool assign(std::string& field, std::string_view text) {
    field = text;
    return true;
}

bool assign(bool& field, std::string_view text) {
    // Case matters: "on" or "True" is refused, and the field then keeps its value.
    const bool on = text == "true" || text == "ON" || text == "1";
    if (!on && text != "false" && text != "OFF" && text != "0") return false;
    field = on;
    return true;
}

bool assign(float& field, std::string_view text) {
    const auto number = parseNumber<float>(text);
    // Negated so that NaN, which fails every comparison, is refused along with zero and negative
    // numbers.
    if (!number || !(*number > 0)) return false;
    field = *number;
    return true;
}

}  // namespace

BuildSettings::BuildSettings() {
    for (const Setting& setting : kSettings) set(setting.name, setting.builtValue);
}

void BuildSettings::set(std::string_view name, std::string_view value) {
    for (const Setting& setting : kSettings) {
        if (setting.name != name) continue;
        if (std::visit([&](auto field) { return assign(this->*field, value); }, setting.field)) return;
        throw std::invalid_argument(fmt::format("\"{}\" is no value for the setting {}", value, name));
    }
    throw std::invalid_argument(fmt::format("there is no setting {}", name));
}

}  // namespace glyphora
