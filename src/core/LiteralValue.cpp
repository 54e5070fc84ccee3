/*
 * Stores a value as one of nil, bool, double, text or table and converts it to plain types and to
 * text. The typed readers copy out the held alternative or give no value, and the whole-number and
 * list readers build on them. Lookups go through `entries()`, which stands in an empty table for
 * other kinds, so indexing and `size()` work on any value, while `set()` needs a real table.
 * Writing to text recurses through nested tables.
 */
#include "core/LiteralValue.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

namespace glyphora {
namespace {

/// Up to here a double holds every whole number.
constexpr double kLargestExactNumber = 9007199254740992.0;

template <class T, class Variant>
std::optional<T> alternative(const Variant& variant) {
    const T* value = std::get_if<T>(&variant);
    return value ? std::optional(*value) : std::nullopt;
}

template <class T>
std::optional<std::vector<T>> sequenceOf(const LiteralValue& table,
                                         std::optional<T> (LiteralValue::*as)() const) {
    if (!table.isTable()) return std::nullopt;
    std::vector<T> items;
    // Stops at the first missing position, so an empty table gives an empty list rather than no
    // value. One item of another kind, such as the text in {1,"a"}, refuses the whole list.
    for (int position = 1; !table[position].isNil(); ++position) {
        std::optional<T> item = (table[position].*as)();
        if (!item) return std::nullopt;
        items.push_back(std::move(*item));
    }
    return items;
}

std::string tableText(const LiteralValue& table) {
    std::string text;
    const int length = table.size();
    for (int position = 1; position <= length; ++position) text += transformTableToStr(table[position]) + ',';
    for (const auto& [key, value] : table.entries()) {
        // The run 1 to `length` is already written without keys, so it is skipped here. With 5, 6
        // and 7 under 1, 2 and 4, `length` is 2 and the result is {5,6,[4]=7}. Text keys and
        // fractions count as position 0 and so are kept.
        const int position = key.value().asInt().value_or(0);
        if (position >= 1 && position <= length) continue;
        text += fmt::format("[{}]={},", transformTableToStr(key.value()), transformTableToStr(value));
    }
    if (!text.empty()) text.pop_back();
    return '{' + text + '}';
}

}  // namespace

LiteralValue LiteralValue::Key::value() const {
    const auto* number = std::get_if<double>(this);
    return number ? LiteralValue(*number) : LiteralValue(std::get<std::string>(*this));
}

LiteralValue LiteralValue::table() {
    LiteralValue value;
    value._tValue.emplace<Table>();
    return value;
}

std::optional<bool> LiteralValue::asBool() const {
    return alternative<bool>(_tValue);
}

std::optional<double> LiteralValue::asNumber() const {
    return alternative<double>(_tValue);
}

std::optional<std::int64_t> LiteralValue::asInt64() const {
    const auto number = asNumber();
    // NaN fails the first comparison because it equals nothing, and infinity fails the bound. The
    // bound also keeps the cast below within range.
    if (!number || *number != std::trunc(*number) || std::abs(*number) > kLargestExactNumber)
        return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

std::optional<int> LiteralValue::asInt() const {
    const auto number = asInt64();
    if (!number || !std::in_range<int>(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<std::string> LiteralValue::asText() const {
    return alternative<std::string>(_tValue);
}

std::optional<std::vector<int>> LiteralValue::asIntList() const {
    return sequenceOf(*this, &LiteralValue::asInt);
}

std::optional<std::vector<std::string>> LiteralValue::asTextList() const {
    return sequenceOf(*this, &LiteralValue::asText);
}

const LiteralValue& LiteralValue::operator[](const Key& key) const {
    // Static, so that the reference returned for a missing key stays valid after the call.
    static const LiteralValue kNothing;
    const auto found = entries().find(key);
    return found == entries().end() ? kNothing : found->second;
}

int LiteralValue::size() const {
    int length = 0;
    while (entries().contains(length + 1)) ++length;
    return length;
}

const LiteralValue::Table& LiteralValue::entries() const {
    static const Table kNoEntries;
    return isTable() ? std::get<Table>(_tValue) : kNoEntries;
}

void LiteralValue::set(const Key& key, LiteralValue value) {
    // Throws `std::bad_variant_access` when this is not a table.
    Table& table = std::get<Table>(_tValue);
    // Erasing here keeps nil out of the table, so `size()` and `entries()` do not count a key that
    // was set to nothing.
    if (value.isNil()) {
        table.erase(key);
    } else {
        table.insert_or_assign(key, std::move(value));
    }
}

std::string transformTableToStr(const LiteralValue& value) {
    if (const auto flag = value.asBool()) return *flag ? "true" : "false";
    // Fourteen significant digits, without trailing zeros: 3.0 is written as 3.
    if (const auto number = value.asNumber()) return fmt::format("{:.14g}", *number);
    if (const auto text = value.asText()) return '"' + *text + '"';
    return value.isTable() ? tableText(value) : "";
}

}  // namespace glyphora
