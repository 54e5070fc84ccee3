/*
 * Turns stored texts into typed values. Each reader hands readStored a parser that answers nullopt
 * for a text it does not accept, and then supplies its own default, so callers need not handle
 * damage themselves. Levels get special care, because losing one would cost progress: readLevel
 * looks for a neighbour instead of falling back to nothing.
 */
#include "player/StoredFields.h"

#include "core/LiteralValue.h"
#include "core/StoredValues.h"
#include "core/Text.h"
#include "player/SaveManager.h"

namespace glyphora {
namespace {

template <class Number, class Accept>
std::optional<Number> readNumberIf(const std::string& key, Accept accept) {
    return readStored(key, [&](const std::string& text) {
        const auto number = parseNumber<Number>(text);
        return number && accept(*number) ? number : std::nullopt;
    });
}

LiteralValue literalOrNothing(const std::string& text) {
    return transformStrToTable(text).value_or(LiteralValue());
}

}  // namespace

std::string perLanguageKey(std::string_view key) {
    // The suffix is looked up at each call, so a change of language redirects the keys at once.
    return std::string(key) + saveManager()._strLanguageSaveTypeFlag;
}

bool readFlag(const std::string& key, FlagTexts texts, bool fallback) {
    const auto parse = [&](const std::string& text) {
        // A text that is neither of the two is no value, rather than off: "yes" read with
        // kOpenClose gives the fallback.
        return text == texts.on || text == texts.off ? std::optional(text == texts.on) : std::nullopt;
    };
    return readStored(key, parse).value_or(fallback);
}

void storeFlag(const std::string& key, FlagTexts texts, bool flag) {
    setStr(key, flag ? texts.on : texts.off);
}

int readNumber(const std::string& key, NumberRule rule) {
    // A number out of range is refused, not clamped. With a range of 1 to 50 and a fallback of 1,
    // a stored 60 gives 1.
    const auto isInRange = [&](int number) { return number >= rule.min && number <= rule.max; };
    return readNumberIf<int>(key, isInRange).value_or(rule.fallback);
}

std::int64_t readLargeNumber(const std::string& key, std::int64_t fallback) {
    return readNumberIf<std::int64_t>(key, [](std::int64_t number) { return number >= 0; })
        .value_or(fallback);
}

std::optional<std::vector<int>> readIntList(const std::string& key) {
    return readStored(key, [](const std::string& text) { return literalOrNothing(text).asIntList(); });
}

std::vector<std::string> readTextList(const std::string& key) {
    const auto parse = [](const std::string& text) { return literalOrNothing(text).asTextList(); };
    return readStored(key, parse).value_or(std::vector<std::string>());
}

void storeTextList(const std::string& key, const std::vector<std::string>& list) {
    setStr(key, transformTableToStr(LiteralValue::list(list)));
}

const SectionInfo* readLevel(const std::string& key, const SectionTable& levels) {
    const int id = readNumber(key);
    if (id == 0 || levels.size() == 0) return nullptr;
    if (const SectionInfo* level = levels.find(id)) return level;

    // The search relies on the table being sorted by rising ID. With the IDs 10, 20 and 30, a
    // stored 25 gives 20 and a stored 99 gives 30. A stored 5 has nothing before it and gives 10.
    // The check for an empty table above keeps the dereference valid.
    const auto after = std::partition_point(levels.begin(), levels.end(),
                                            [id](const SectionInfo& level) { return level.ID < id; });
    const SectionInfo& nearest = after == levels.begin() ? *after : *(after - 1);
    // Has to come before setStr, which overwrites the number that is being set aside.
    setAsideDamagedValue(key);
    setStr(key, nearest.ID);
    return &nearest;
}

int readLevelID(const std::string& key, const SectionTable* levels) {
    // No neighbour is looked for here. 0 is accepted as a proper value, and without a table it is
    // the only one.
    return readNumberIf<int>(key, [&](int id) { return id == 0 || (levels && levels->find(id)); })
        .value_or(0);
}

}  // namespace glyphora
