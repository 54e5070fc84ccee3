/*
 * Gives checked access to one parsed value. Each typed accessor tests the kind first and ends in
 * `reject`, which throws, so callers can chain lookups and conversions without checks in between.
 * Whole numbers pass through `asNumber`, `asInt64` and `asInt` in turn, each adding its own limit.
 */
#include "data/TableValue.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "engine/Files.h"

namespace glyphora {
namespace {

// Numbers are held as doubles, and above 2^53 a double can no longer tell neighbouring whole
// numbers apart.
constexpr double kLargestExactWholeNumber = 0x1p53;

}  // namespace

int TableValue::asInt() const {
    const std::int64_t number = asInt64();
    // 3000000000 passes `asInt64` but does not fit a 32-bit `int`, and is refused here instead of
    // being cut off.
    if (!std::in_range<int>(number)) reject("is too large");
    return static_cast<int>(number);
}

std::int64_t TableValue::asInt64() const {
    const double number = asNumber();
    // Goes by value, not by spelling: 3.0 is accepted as 3, and 2.5 is refused.
    if (number != std::trunc(number)) reject("is not a whole number");
    if (std::abs(number) > kLargestExactWholeNumber) reject("is too large");
    return static_cast<std::int64_t>(number);
}

double TableValue::asNumber() const {
    if (_kKind != Kind::kNumber) reject("is not a number");
    return _fNumber;
}

const std::string& TableValue::asText() const {
    if (_kKind != Kind::kText) reject("is not a text");
    return _strText;
}

std::vector<int> TableValue::asInts() const {
    std::vector<int> numbers;
    numbers.reserve(items().size());
    for (const TableValue& item : items()) numbers.push_back(item.asInt());
    return numbers;
}

std::vector<std::string> TableValue::asTexts() const {
    std::vector<std::string> texts;
    texts.reserve(items().size());
    for (const TableValue& item : items()) texts.push_back(item.asText());
    return texts;
}

const std::vector<TableValue>& TableValue::items() const {
    if (_kKind != Kind::kList) reject("is not a list");
    return _tChildren;
}

const std::vector<TableValue>& TableValue::fields() const {
    if (_kKind != Kind::kRecord) reject("is not a record");
    return _tChildren;
}

const TableValue& TableValue::operator[](std::string_view field) const {
    const TableValue* value = find(field);
    if (!value) reject(fmt::format("has no \"{}\"", field));
    return *value;
}

// Null means a record without the field; a value that is no record throws instead. If a name
// occurs twice, the first one wins.
const TableValue* TableValue::find(std::string_view field) const {
    for (const TableValue& value : fields()) {
        if (value._strName == field) return &value;
    }
    return nullptr;
}

// A row has no name of its own, so its message is the bare reason, such as: has no "Coins".
void TableValue::reject(std::string_view reason) const {
    throw engine::ResourceError(_strName.empty() ? std::string(reason)
                                                 : fmt::format("\"{}\" {}", _strName, reason));
}

}  // namespace glyphora
