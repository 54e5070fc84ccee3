#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "core/Definitions.h"

namespace glyphora {

/// The advertising settings: a row of `TableADSInfo`, whose keys the server may replace one by one.
/// A setting that is missing, or of another kind than asked for, reads as 0 or as empty.
class AdSettings {
public:
    using Value = std::variant<int, std::string, std::vector<std::string>>;

    int number(kType::kADSPosition position) const { return get<int>(position); }
    std::string text(kType::kADSPosition position) const { return get<std::string>(position); }
    std::vector<std::string> texts(kType::kADSPosition position) const {
        return get<std::vector<std::string>>(position);
    }

    void set(const std::string& key, Value value) { _tValues.insert_or_assign(key, std::move(value)); }

private:
    template <class T>
    T get(kType::kADSPosition position) const {
        const auto found = _tValues.find(keyOf(position));
        const T* value = found == _tValues.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T{};
    }

    std::map<std::string, Value, std::less<>> _tValues;
};

}  // namespace glyphora
