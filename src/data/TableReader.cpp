/*
 * Streams a JSON list of records and hands over each record as a `TableValue` tree once it is
 * complete. The JSON library calls the handlers of `TableParser`: `add` hangs a value under the
 * innermost open list or record, `open` makes a container the innermost one, and the end handlers
 * close it again. When the stack `_tOpen` runs empty at the end of a record, that record was a row
 * and goes to the visitor.
 */
#include "data/TableReader.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

namespace glyphora {

/// Builds one row at a time from the JSON parser's events.
class TableParser final : public nlohmann::json::json_sax_t {
public:
    explicit TableParser(const std::function<void(const TableValue&)>& visit) : _visit(visit) {}

    int rowNumber() const { return _nRowNumber; }

    // A null still becomes a field: `find` returns it, and the typed accessors then refuse it.
    // Only leaving the column out makes it absent.
    bool null() override { return addScalar(Kind::kNothing); }
    bool boolean(bool value) override { return addScalar(Kind::kNumber, value ? 1 : 0); }
    bool number_integer(std::int64_t value) override { return addScalar(Kind::kNumber, double(value)); }
    bool number_unsigned(std::uint64_t value) override { return addScalar(Kind::kNumber, double(value)); }
    bool number_float(double value, const std::string&) override { return addScalar(Kind::kNumber, value); }
    bool binary(binary_t&) override { return addScalar(Kind::kNothing); }

    bool string(std::string& value) override {
        add(Kind::kText)._strText = value;
        return true;
    }

    // The name waits here for the value that follows. Keys of a nested record may overwrite it,
    // since `add` has copied it by then.
    bool key(std::string& name) override {
        _strField = name;
        return true;
    }

    // The first list is the table itself. It is only flagged, not pushed, so an empty stack inside
    // the table means that the parser stands between rows.
    bool start_array(std::size_t) override {
        if (_bInTable) return open(add(Kind::kList));
        _bInTable = true;
        return true;
    }

    bool end_array() override {
        if (!_tOpen.empty()) _tOpen.pop_back();
        return true;
    }

    // A record directly in the table starts a row and reuses `_row`, so a visitor must copy
    // whatever it wants to keep. A record outside the table reaches `add` with nothing open and is
    // refused there.
    bool start_object(std::size_t) override {
        if (!_bInTable || !_tOpen.empty()) return open(add(Kind::kRecord));
        _row._kKind = Kind::kRecord;
        _row._tChildren.clear();
        return open(_row);
    }

    bool end_object() override {
        _tOpen.pop_back();
        if (_tOpen.empty()) {
            _visit(_row);
            // Counted after the visit, so an error thrown by the visitor still carries the number
            // of its own row.
            ++_nRowNumber;
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        throw engine::ResourceError(error.what());
    }

private:
    using Kind = TableValue::Kind;
    /// Values are freed by recursion, so a downloaded table must not nest them without end.
    static constexpr std::size_t kDeepestNesting = 32;

    TableValue& add(Kind kind) {
        if (_tOpen.empty()) throw engine::ResourceError("a table must be a list of records");
        TableValue& parent = *_tOpen.back();
        // Growing this vector may move the earlier children, but they have all ended and `_tOpen`
        // no longer points to them. The open values are the parent and its ancestors, which stay
        // put.
        TableValue& value = parent._tChildren.emplace_back();
        value._kKind = kind;
        value._strName = parent._kKind == Kind::kRecord ? _strField : parent._strName;
        return value;
    }

    bool addScalar(Kind kind, double number = 0) {
        add(kind)._fNumber = number;
        return true;
    }

    bool open(TableValue& value) {
        // The row itself counts, so 32 containers may be open at once and the next one is refused.
        if (_tOpen.size() == kDeepestNesting) value.reject("is nested too deeply");
        _tOpen.push_back(&value);
        return true;
    }

    const std::function<void(const TableValue&)>& _visit;
    TableValue _row;
    /// The row, and the lists and records in it that have not ended yet.
    std::vector<TableValue*> _tOpen;
    std::string _strField;
    int _nRowNumber = 1;
    bool _bInTable = false;
};

void forEachTableRow(const std::string& path, const std::string& text,
                     const std::function<void(const TableValue&)>& visit) {
    TableParser parser(visit);
    try {
        // The result can be ignored because the handlers return true or throw. Rows before a fault
        // have already gone to `visit`, so a caller must drop what it has gathered when this
        // throws.
        nlohmann::json::sax_parse(text, &parser);
    } catch (const engine::ResourceError& error) {
        throw engine::ResourceError(fmt::format("{}: row {}: {}", path, parser.rowNumber(), error.what()));
    }
}

}  // namespace glyphora
