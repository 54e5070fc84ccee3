/*
 * Converts table values into coin ranges, colours and translated texts, checking the count and
 * range of the numbers before it uses them.
 */
#include "data/RowReaders.h"

namespace glyphora {

CoinRange readCoinRange(const TableValue& value) {
    const std::vector<int> ends = value.asInts();
    if (ends.size() != 2) value.reject("does not hold two numbers");
    // Equal ends pass: [5, 5] is a fixed amount of 5.
    if (ends[0] > ends[1]) value.reject("ends below its start");
    return {ends[0], ends[1]};
}

platform::Color readColor(const TableValue& value) {
    const std::vector<int> parts = value.asInts();
    const auto isByte = [](int part) { return part >= 0 && part <= 255; };
    // The range check must come before the cast to a byte, which would turn 256 into 0.
    if (parts.size() != 4 || !std::ranges::all_of(parts, isByte)) value.reject("is not a colour");
    const auto byte = [&](int index) { return static_cast<std::uint8_t>(parts[index]); };
    return {byte(0), byte(1), byte(2), byte(3)};
}

LanguageText readLanguageText(const TableValue& value) {
    LanguageText text;
    text.EN = value["EN"].asText();
    // A translation may be missing and then stays empty, but one that is present must be a text.
    for (Language language : {Language::FR, Language::GE}) {
        if (const TableValue* translation = value.find(flagOf(language)))
            text[language] = translation->asText();
    }
    return text;
}

}  // namespace glyphora
