/*
 * Keeps texts in the platform's store, encoding keys and values on the way in and decoding values
 * on the way out. The other functions reach the store through the same encoded key, which is what
 * lets them find each other's entries. When `readStored` meets text its parser refuses, the value
 * is moved to a backup key.
 */
#include "core/StoredValues.h"

#include <fmt/core.h>

#include "core/Log.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "platform/Store.h"

namespace glyphora {

std::optional<std::string> findStr(const std::string& key) {
    const auto encoded = platform::services().store.get(cst::helpFunc().encode(key));
    if (!encoded) return std::nullopt;
    return cst::helpFunc().decode(*encoded);
}

std::string getStr(const std::string& key, std::string_view fallback) {
    // The fallback is for an absent key; a stored text that happens to be empty is returned as it
    // is.
    return findStr(key).value_or(std::string(fallback));
}

void setStr(const std::string& key, const std::string& value) {
    platform::services().store.set(cst::helpFunc().encode(key), cst::helpFunc().encode(value));
}

void setStr(const std::string& key, std::int64_t value) {
    // `std::to_string` gives a `std::string`, so this calls the text overload and not itself.
    setStr(key, std::to_string(value));
}

void deleteStr(const std::string& key) {
    platform::services().store.erase(cst::helpFunc().encode(key));
}

std::string backupKeyOf(const std::string& key) {
    return key + "_damaged";
}

void setAsideDamagedValue(const std::string& key) {
    // The bytes move as they are: they may be damaged in a way that decoding would not preserve.
    platform::Store& store = platform::services().store;
    const auto bytes = store.get(cst::helpFunc().encode(key));
    if (!bytes) return;
    // Copied before the original is deleted, so a stop in between leaves the value under at least
    // one key. The backup key is encoded like any other, so `findStr` can look it up.
    store.set(cst::helpFunc().encode(backupKeyOf(key)), *bytes);
    deleteStr(key);
    cclog(fmt::format("The stored value \"{}\" cannot be used; its text is kept under \"{}\"", key,
                      backupKeyOf(key)));
}

}  // namespace glyphora
