#pragma once

#include "core/Helpers.h"

namespace glyphora {

/// A table's value with its twin for Android, which the table holds under the same name plus "_ANDROID".
template <class T>
struct ByPlatform {
    T value{};
    T ANDROID{};
};

template <class T>
const T& valueByPlatform(const ByPlatform<T>& twins) {
    return isAndroidMobilePlatform() ? twins.ANDROID : twins.value;
}

}  // namespace glyphora
