#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glyphora {

/// A row of a data table, or a value inside one: a number, a text, a list or a record. An accessor throws
/// `engine::ResourceError`, naming the column, when the value is not what it asks for.
class TableValue {
public:
    enum class Kind { kNothing, kNumber, kText, kList, kRecord };

    Kind kind() const { return _kKind; }
    /// The column or field that holds this value. The items of a list carry the list's name.
    const std::string& name() const { return _strName; }

    int asInt() const;
    std::int64_t asInt64() const;
    double asNumber() const;
    /// A number read as a switch: anything but 0 is on.
    bool asFlag() const { return asNumber() != 0; }
    const std::string& asText() const;
    std::vector<int> asInts() const;
    std::vector<std::string> asTexts() const;
    /// The items of a list.
    const std::vector<TableValue>& items() const;

    /// The fields of a record, in the file's order.
    const std::vector<TableValue>& fields() const;
    /// A field that the record must have.
    const TableValue& operator[](std::string_view field) const;
    /// A field that the record may lack.
    const TableValue* find(std::string_view field) const;

    /// Refuses the table over this value, for a reason of the caller's: "is not a known theme".
    [[noreturn]] void reject(std::string_view reason) const;

private:
    friend class TableParser;

    Kind _kKind = Kind::kNothing;
    std::string _strName;
    double _fNumber = 0;
    std::string _strText;
    std::vector<TableValue> _tChildren;
};

}  // namespace glyphora
