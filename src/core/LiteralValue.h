#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace glyphora {

/// What literal-table text holds: nothing, a boolean, a number, a text or a table of such values under
/// numbers and texts. Reading is forgiving: an entry that is not there is nothing, and each `as...` gives
/// no value when this is of another kind.
class LiteralValue {
public:
    struct Key : std::variant<double, std::string> {
        Key(double number) : variant(number) {}
        Key(int number) : variant(static_cast<double>(number)) {}
        Key(std::string text) : variant(std::move(text)) {}
        Key(const char* text) : variant(std::string(text)) {}

        LiteralValue value() const;
    };
    using Table = std::map<Key, LiteralValue>;

    LiteralValue() = default;
    LiteralValue(bool flag) : _tValue(flag) {}
    LiteralValue(double number) : _tValue(number) {}
    LiteralValue(int number) : _tValue(static_cast<double>(number)) {}
    LiteralValue(std::int64_t number) : _tValue(static_cast<double>(number)) {}
    LiteralValue(std::string text) : _tValue(std::move(text)) {}
    LiteralValue(const char* text) : _tValue(std::string(text)) {}

    static LiteralValue table();
    template <class T>
    static LiteralValue list(const std::vector<T>& items) {
        LiteralValue result = table();
        int position = 0;
        for (const T& item : items) result.set(++position, item);
        return result;
    }

    bool operator==(const LiteralValue&) const = default;

    bool isNil() const { return _tValue.index() == 0; }
    bool isTable() const { return std::holds_alternative<Table>(_tValue); }
    bool isTrue() const { return asBool().value_or(false); }

    std::optional<bool> asBool() const;
    std::optional<double> asNumber() const;
    /// Only a whole number that fits.
    std::optional<int> asInt() const;
    std::optional<std::int64_t> asInt64() const;
    std::optional<std::string> asText() const;
    /// The sequence of a table, when every entry of it is of that kind.
    std::optional<std::vector<int>> asIntList() const;
    std::optional<std::vector<std::string>> asTextList() const;

    /// Positions count from 1.
    const LiteralValue& operator[](const Key& key) const;
    /// The length of the sequence: the unbroken run of the keys 1, 2, 3 and so on.
    int size() const;
    /// Every entry of a table, sequence included.
    const Table& entries() const;

    /// This must be a table. Setting nothing removes the key.
    void set(const Key& key, LiteralValue value);

private:
    std::variant<std::monostate, bool, double, std::string, Table> _tValue;
};

/// The text of a value, without blanks: `{1,2,["versionID"]=2}`. Nothing gives "". Texts are written byte
/// for byte, so one with a quote, a backslash or a line break does not read back.
std::string transformTableToStr(const LiteralValue& value);

/// The value that the text holds; a blank text holds nothing. Malformed text, which includes tables nested
/// deeper than `kMaxLiteralDepth`, gives no value and a diagnostic line.
std::optional<LiteralValue> transformStrToTable(std::string_view text);

inline constexpr int kMaxLiteralDepth = 64;

}  // namespace glyphora
