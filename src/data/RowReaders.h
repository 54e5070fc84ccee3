#pragma once

#include "data/Constants.h"
#include "data/TableValue.h"
#include "data/ThemeInfo.h"

// From a table's values to typed rows. Each function throws `engine::ResourceError` at a value it cannot use.
namespace glyphora {

CoinRange readCoinRange(const TableValue& value);
platform::Color readColor(const TableValue& value);
LanguageText readLanguageText(const TableValue& value);
ThemeInfo readTheme(const TableValue& row);
/// From the whole text of `TableConstant`, whose rows are each a `Name` and a `Value`.
Constants parseConstants(const std::string& path, const std::string& text);

}  // namespace glyphora
