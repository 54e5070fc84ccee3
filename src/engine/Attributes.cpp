/*
 * Reads the attributes of a layout element as typed values. Every getter goes through text, which
 * notes the attribute as read; a missing one gives nothing, and one of the wrong form ends in
 * fail. expectAllRead compares those notes with the element's attributes, so it belongs after the
 * last getter. The element is held by reference and has to outlive this object.
 */
#include "engine/Attributes.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/Element.h"
#include "engine/VisibleRect.h"

namespace engine {
namespace {

constexpr float kLargestNumber = 1e6f;

// Shares count from the bottom left corner, with y rising, so "top" has y 1.
constexpr std::pair<std::string_view, Vec2> kSides[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

}  // namespace

// Blank text gives an empty list rather than nothing, so callers have to check the count as well.
std::optional<std::vector<float>> parseNumbers(std::string_view text) {
    std::vector<float> numbers;
    while (true) {
        // When only blanks are left, the search gives npos, which min turns into the full size,
        // and the text becomes empty.
        text.remove_prefix(std::min(text.find_first_not_of(" \t\n"), text.size()));
        if (text.empty()) return numbers;
        float number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // refused along with infinity and numbers beyond the limit.
        if (error != std::errc() || !(std::abs(number) <= kLargestNumber)) return std::nullopt;
        numbers.push_back(number);
        text.remove_prefix(end - text.data());
    }
}

std::optional<std::string> Attributes::text(std::string_view name) {
    const auto entry = _element.attributes.find(name);
    if (entry == _element.attributes.end()) return std::nullopt;
    // Notes the address of the key instead of a copy, which expectAllRead compares. The element's
    // attributes must therefore stay unchanged in the meantime.
    _tRead.push_back(&entry->first);
    return entry->second;
}

std::optional<std::vector<float>> Attributes::numbers(std::string_view name, std::size_t count) {
    const auto value = text(name);
    if (!value) return std::nullopt;
    auto parsed = parseNumbers(*value);
    if (!parsed || parsed->size() != count)
        failForm(name, count == 1 ? "a number" : std::to_string(count) + " numbers");
    return parsed;
}

std::optional<float> Attributes::number(std::string_view name) {
    const auto parsed = numbers(name, 1);
    return parsed ? std::optional(parsed->front()) : std::nullopt;
}

std::optional<bool> Attributes::flag(std::string_view name) {
    const auto value = text(name);
    if (!value) return std::nullopt;
    if (*value != "true" && *value != "false") failForm(name, "true or false");
    return *value == "true";
}

std::optional<Vec2> Attributes::point(std::string_view name) {
    const auto value = text(name);
    if (!value) return std::nullopt;
    for (const auto& [side, shares] : kSides) {
        if (*value == side) return shares;
    }
    const auto parsed = parseNumbers(*value);
    if (!parsed || parsed->empty() || parsed->size() > 2) failForm(name, "one or two numbers, or a side");
    // With a single number, front and back are the same element, so "0.5" gives 0.5 for both x and
    // y.
    return Vec2{parsed->front(), parsed->back()};
}

std::optional<Size> Attributes::size(std::string_view name) {
    // A missing attribute is not equal to "screen" and falls through to numbers, which then gives
    // nothing.
    if (text(name) == "screen") return cst::VisibleRect::size();
    const auto parsed = numbers(name, 2);
    return parsed ? std::optional(Size{parsed->front(), parsed->back()}) : std::nullopt;
}

std::optional<Color> Attributes::color(std::string_view name) {
    auto value = text(name);
    if (!value) return std::nullopt;
    // A colour without alpha is made opaque: "#336699" becomes "#336699FF".
    if (value->size() == 7) *value += "FF";
    std::uint32_t bits = 0;
    const char* end = value->data() + value->size();
    // Nine characters are the # and eight digits. Parsing stops at the first character that is not
    // a hex digit, so reaching the end proves all eight.
    if (value->size() != 9 || value->front() != '#' ||
        std::from_chars(value->data() + 1, end, bits, 16).ptr != end) {
        failForm(name, "#RRGGBB or #RRGGBBAA");
    }
    // The cast keeps the lowest eight bits after the shift: 336699FF gives 51, 102, 153 and 255.
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return Color{byte(24), byte(16), byte(8), byte(0)};
}

std::optional<Track> Attributes::track(std::string_view name) {
    const auto keys = text(name);
    if (!keys) return std::nullopt;
    auto parsed = Track::parse(*keys);
    if (!parsed) failForm(name, "keys of the form \"time value [easing]; ...\"");
    return parsed;
}

void Attributes::fail(const std::string& problem) const {
    _element.fail(problem);
}

void Attributes::failForm(std::string_view name, const std::string& form) const {
    fail(std::string(name) + " must be " + form);
}

void Attributes::expectAllRead() const {
    for (const auto& [name, value] : _element.attributes) {
        if (std::find(_tRead.begin(), _tRead.end(), &name) == _tRead.end())
            fail("<" + _element.tag + "> has no attribute " + name);
    }
}

}  // namespace engine
