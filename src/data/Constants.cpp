/*
 * Fills a `Constants` from table text by matching row names to its members. `entriesOf` first
 * lists each expected name with a function that writes the member, and `parseConstants` then takes
 * an entry off that list for each row that matches. The `convert` overloads pick the reading by
 * the member's type, so a new constant of a known type needs just its `ENTRY` line here. Whatever
 * is left on the list at the end is an error.
 */
#include "data/Constants.h"

#include <map>

#include "data/RowReaders.h"
#include "data/TableReader.h"

namespace glyphora {
namespace {

void convert(const TableValue& value, int& number) {
    number = value.asInt();
}

void convert(const TableValue& value, CoinRange& range) {
    range = readCoinRange(value);
}

void convert(const TableValue& value, SectionRange& range) {
    range = {value["start"].asInt(), value["finish"].asInt()};
}

void convert(const TableValue& value, DiscountWindow& window) {
    window = {value["discount"].asNumber(), value["start"].asInt64(), value["finish"].asInt64()};
}

template <class T>
void convert(const TableValue& value, std::vector<T>& list) {
    // Appends to the list and does not clear it. This works because an entry is taken off the list
    // when first read, so no field is converted twice.
    for (const TableValue& item : value.items()) convert(item, list.emplace_back());
}

template <class T>
void convert(const TableValue& value, PerLanguage<T>& values) {
    // Expects one value per language, under the key that `flagOf` gives.
    for (Language language : kLanguages) convert(value[flagOf(language)], values[language]);
}

/// The entries that no row has given yet, each with what takes its value.
using Unread = std::map<std::string, std::function<void(const TableValue&)>>;

template <class T>
void expect(Unread& unread, const std::string& name, T& field) {
    // Holds a reference to the field, so the `Constants` must outlive the map and must not move
    // while rows are being read.
    unread[name] = [&field](const TableValue& value) { convert(value, field); };
}

// Overload resolution prefers this more specialised form for twins. One member then needs two
// rows, the plain name and the one with the suffix, and a table lacking either is refused.
template <class T>
void expect(Unread& unread, const std::string& name, ByPlatform<T>& twins) {
    expect(unread, name, twins.value);
    expect(unread, name + "_ANDROID", twins.ANDROID);
}

Unread entriesOf(Constants& constants) {
    Unread unread;
// `#name` turns the member's name into the row's name, so renaming a member also changes the row
// that the table must have.
#define ENTRY(name) expect(unread, #name, constants.name)
    ENTRY(CONST_INITIAL_COIN);
    ENTRY(CONST_HINT_COIN_COST);
    ENTRY(CONST_HINT_COIN_COST_DISCOUNT_INFOS);
    ENTRY(CONST_SUPER_HINT_COIN_COST);
    ENTRY(CONST_CONTINUE_PLAY_COIN_COST);
    ENTRY(CONST_HIDDEN_LEVEL_REWARDS);
    ENTRY(CONST_WATCH_VEDIO_COIN_TIMES_GOT_ON_EXTRA_CLAIM);
    ENTRY(CONST_WATCH_VEDIO_COIN_TIMES_GOT_ON_SLOTS);
    ENTRY(CONST_FREE_HINT_RANDOM_COIN_NUM);
    ENTRY(CONST_COIN_LACK_WARNING_NUM);
    ENTRY(CONST_HINT_ACTIVED_SECTION_ID);
    ENTRY(CONST_EXTRA_WORD_ACTIVED_SECTION_ID);
    ENTRY(CONST_MAGICFINGER_ACTIVED_SECTION_ID);
    ENTRY(CONST_FREE_HINT_ACTIVED_SECTION_ID);
    ENTRY(CONST_DAILY_FREE_COINS_ID);
    ENTRY(CONST_DAILYBONUS_SECTION_ID);
    ENTRY(CONST_DICTIONARY_UNLOCK_SECTION_ID);
    ENTRY(CONST_CALENDAR_ACTIVED_SECTION_ID);
    ENTRY(CONST_GAME_CAREER_ACTIVED_SECTION_ID);
    ENTRY(CONST_GUIDE_NOTICE_LEVEL_MAX_SECTION_ID);
    ENTRY(CONST_HINT_NOTICE_MAX_INTEVAL);
    ENTRY(CONST_GUIDE_NOTICE_INTERVAL_AFTER_HINT_NOTICE);
    ENTRY(CONST_FREE_HINT_DAILY_COUNT_MAX);
    ENTRY(CONST_FREE_HINT_CLICK_VALID_COUNT);
    ENTRY(CONST_CALENDAR_CONTINUE_PLAY_TIMES_MAX);
    ENTRY(CONST_CALENDAR_HISTORY_PAGE_NUM);
    ENTRY(LANG_DEATH_HELP_TRIGGER_TIMES);
    ENTRY(LANG_DEATH_HELP_ERROR_TIMES);
    ENTRY(LANG_DEATH_HELP_MAX_TIMES_PER_DAY);
    ENTRY(CONST_INITIAL_EXTRA_ID);
    ENTRY(CONST_ACHIEVEMENT_SECTIONS_NUM_INFOS);
    ENTRY(CONST_ACHIEVEMENT_WORDS_NUM_INFOS);
    ENTRY(CONST_RANDOM_THEME_IDS);
    ENTRY(CONST_HIDDEN_LEVEL_RANGE);
#undef ENTRY
    return unread;
}

}  // namespace

Constants parseConstants(const std::string& path, const std::string& text) {
    Constants constants;
    Unread unread = entriesOf(constants);
    forEachTableRow(path, text, [&](const TableValue& row) {
        // `extract` removes the entry as it finds it. Of two rows with one name the first
        // therefore counts, and rows with unknown names are passed over.
        if (const auto entry = unread.extract(row["Name"].asText())) entry.mapped()(row["Value"]);
    });
    // The map is sorted, so the message names the alphabetically first of the missing rows.
    if (!unread.empty()) throw engine::ResourceError(path + ": there is no row " + unread.begin()->first);
    // A row with an empty list passes the check above, so this one needs its own.
    if (constants.CONST_RANDOM_THEME_IDS.empty())
        throw engine::ResourceError(path + ": CONST_RANDOM_THEME_IDS is empty");
    return constants;
}

}  // namespace glyphora
