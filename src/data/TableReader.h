#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/TableValue.h"
#include "engine/Files.h"

namespace glyphora {

/// Hands each row of a table's text, a JSON list of records, to `visit`. Only one row is held at a time.
/// Throws `engine::ResourceError` with the path and the row's number when the text or `visit` finds a fault.
void forEachTableRow(const std::string& path, const std::string& text,
                     const std::function<void(const TableValue&)>& visit);

/// The rows of the table `<name>.json`, each as `makeRow(const TableValue&)` makes it. A table that is
/// missing or malformed gives nothing, and a diagnostic line that names its file and row.
template <class MakeRow, class Row = std::invoke_result_t<MakeRow, const TableValue&>>
std::optional<std::vector<Row>> readTable(std::string_view name, MakeRow makeRow) {
    return engine::Files::getInstance().load(
        std::string(name) + ".json", [&](const std::string& path, const std::string& text) {
            std::vector<Row> rows;
            forEachTableRow(path, text, [&](const TableValue& row) { rows.push_back(makeRow(row)); });
            return rows;
        });
}

}  // namespace glyphora
