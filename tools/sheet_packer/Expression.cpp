/*
 * Evaluates the expressions written in braces inside a text and splits lists into items. Text
 * flows from interpolate, which cuts out the innermost expression, to an Evaluator, whose methods
 * call each other from the loosest binding operator down to single operands. Values travel as
 * texts between these steps and are parsed again wherever arithmetic needs a number, so the
 * rounding in spell applies at each operation and not just at the end. Variables come from the
 * caller's lookup, functions from a fixed table, and faults surface as std::runtime_error.
 */
#include "sheet_packer/Expression.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace sheet_packer {
namespace {

using Values = std::vector<std::string>;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// The whole text must be a number: "12px" gives nothing, because the parse stops before the end.
// Parsing with from_chars does not depend on the locale, and it takes neither leading spaces nor a
// plus sign.
std::optional<double> asNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

double number(const std::string& text) {
    if (const auto value = asNumber(text)) return *value;
    throw std::runtime_error(fmt::format("'{}' is not a number", text));
}

// Rounds to four decimals, so 1/3*3 comes to 0.9999: the quotient is already "0.3333" when it is
// multiplied. Adding 0.0 turns a negative zero into plain zero, which would otherwise be spelled
// with a minus sign. Division by zero and the root of a negative number end in the exception here.
std::string spell(double value) {
    if (!std::isfinite(value)) throw std::runtime_error("the result is not a finite number");
    return fmt::format("{}", std::round(value * 1e4) / 1e4 + 0.0);
}

unsigned colour(std::string text) {
    // The short form doubles each digit, so #1AF becomes #11AAFF before the length check.
    if (text.size() == 4) text = {text[0], text[1], text[1], text[2], text[2], text[3], text[3]};
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        throw std::runtime_error(fmt::format("'{}' is not a colour of the form #RRGGBB", text));
    }
    return rgb;
}

std::string mix(const std::string& from, const std::string& to, const std::string& amount) {
    const double share = std::clamp(number(amount), 0.0, 1.0);
    const auto channel = [&](int shift) {
        // The shift binds tighter than the mask, so one channel is cut out before blending. Mixing
        // #000 and #FFF by 0.25 gives 63.75 per channel, which rounds to 64 and yields #404040.
        return std::lround(std::lerp(colour(from) >> shift & 0xFF, colour(to) >> shift & 0xFF, share));
    };
    return fmt::format("#{:02X}{:02X}{:02X}", channel(16), channel(8), channel(0));
}

/// A hash rather than a generator, so that a picture is the same on every machine and in any order.
double scatter(double seed, double low, double high) {
    // The seed counts in thousandths: 1.5 becomes 1500, and seeds that round to the same
    // thousandth give the same result. Unsigned arithmetic makes the overflow in these steps wrap
    // in a defined way.
    auto bits = static_cast<std::uint64_t>(std::llround(seed * 1000)) + 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    // Keeps the top 53 bits, which a double holds exactly, and scales them to a share from 0 up to
    // but not including 1.
    return std::lerp(low, high, std::ldexp(static_cast<double>((bits ^ bits >> 31) >> 11), -53));
}

std::string pick(const std::string& index, const std::string& list) {
    const Values items = splitList(list);
    if (items.empty()) throw std::runtime_error("pick needs a list with something in it");
    // The index drops its sign and fraction and wraps round: with three items, 5 picks the third,
    // and -1 picks the same item as 1.
    return items[static_cast<std::size_t>(std::abs(number(index))) % items.size()];
}

struct Function {
    std::size_t arity;
    std::string (*apply)(const Values&);
};

// The entries index their arguments without a check, so the arity must cover the highest index
// used; call compares it with the argument count before applying the function.
const std::map<std::string, Function> kFunctions = {
    {"sin", {1, [](const Values& v) { return spell(std::sin(number(v[0]) * kRadiansPerDegree)); }}},
    {"cos", {1, [](const Values& v) { return spell(std::cos(number(v[0]) * kRadiansPerDegree)); }}},
    {"abs", {1, [](const Values& v) { return spell(std::abs(number(v[0]))); }}},
    {"sqrt", {1, [](const Values& v) { return spell(std::sqrt(number(v[0]))); }}},
    {"floor", {1, [](const Values& v) { return spell(std::floor(number(v[0]))); }}},
    {"min", {2, [](const Values& v) { return spell(std::min(number(v[0]), number(v[1]))); }}},
    {"max", {2, [](const Values& v) { return spell(std::max(number(v[0]), number(v[1]))); }}},
    {"rand", {3, [](const Values& v) { return spell(scatter(number(v[0]), number(v[1]), number(v[2]))); }}},
    {"pick", {2, [](const Values& v) { return pick(v[0], v[1]); }}},
    {"mix", {3, [](const Values& v) { return mix(v[0], v[1], v[2]); }}},
    {"hex", {1, [](const Values& v) { return fmt::format("{:06X}", colour(v[0])); }}},
    {"lighten", {2, [](const Values& v) { return mix(v[0], "#FFF", v[1]); }}},
    {"darken", {2, [](const Values& v) { return mix(v[0], "#000", v[1]); }}},
};

/// Evaluates one expression by recursive descent. Every value is a text; arithmetic reads it as a number.
class Evaluator {
public:
    // Keeps a view of the text and a reference to the lookup, so both must outlive the evaluator.
    Evaluator(std::string_view text, const Lookup& lookup) : _strRest(text), _funcLookup(lookup) {}

    std::string evaluate() {
        std::string value = comparison();
        skipSpaces();
        // Text left over means that the grammar stopped early, as in "1 2" or a chained "1 < 2 <
        // 3", since comparison takes one operator at most.
        if (!_strRest.empty()) throw std::runtime_error(fmt::format("unexpected '{}'", _strRest));
        return value;
    }

private:
    std::string comparison() {
        std::string left = sum();
        // Equality compares spellings, which lets it work on words and colours too. A literal
        // keeps its spelling, so 1.0 == 1 gives 0, while 1.0 + 0 == 1 gives 1. The order signs
        // below need numbers on both sides.
        if (take("==")) return spell(left == sum());
        if (take("!=")) return spell(left != sum());
        if (take("<")) return spell(number(left) < number(sum()));
        if (take(">")) return spell(number(left) > number(sum()));
        return left;
    }

    std::string sum() {
        // Looping instead of recursing on the right groups from the left: 10 - 4 - 3 is 3, not 9.
        for (std::string left = product();;) {
            if (take("+")) {
                left = spell(number(left) + number(product()));
            } else if (take("-")) {
                left = spell(number(left) - number(product()));
            } else {
                return left;
            }
        }
    }

    std::string product() {
        for (std::string left = operand();;) {
            if (take("*")) {
                left = spell(number(left) * number(operand()));
            } else if (take("/")) {
                left = spell(number(left) / number(operand()));
            } else if (take("%")) {
                // The remainder takes the sign of the left side: -7 % 3 is -1.
                left = spell(std::fmod(number(left), number(operand())));
            } else {
                return left;
            }
        }
    }

    std::string operand() {
        if (take("-")) return spell(-number(operand()));
        // The inner value is an argument of closedBy, so it is consumed before the closing token
        // is looked for.
        if (take("(")) return closedBy(")", comparison());
        if (take("'")) return closedBy("'", takeWhile([](char c) { return c != '\''; }));
        // The predicate takes an unsigned char because isalnum is undefined for negative values,
        // which bytes beyond ASCII can have where char is signed.
        const std::string word =
            takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '#'; });
        if (word.empty()) throw std::runtime_error("a value is missing");
        // Numbers and colours are settled before names, so a variable whose name reads as a number
        // cannot be reached.
        if (word[0] == '#' || asNumber(word)) return word;
        if (take("(")) return call(word);
        if (auto value = _funcLookup(word)) return *value;
        throw std::runtime_error(fmt::format("'{}' has no value", word));
    }

    std::string call(const std::string& name) {
        Values arguments;
        // At least one argument is read, so empty parentheses fail with a missing value.
        do arguments.push_back(comparison());
        while (take(","));
        const auto function = kFunctions.find(name);
        if (function == kFunctions.end() || function->second.arity != arguments.size()) {
            throw std::runtime_error(
                fmt::format("there is no function {} of {} values", name, arguments.size()));
        }
        return closedBy(")", function->second.apply(arguments));
    }

    std::string closedBy(std::string_view token, std::string value) {
        if (!take(token)) throw std::runtime_error(fmt::format("a {} is missing", token));
        return value;
    }

    bool take(std::string_view token) {
        skipSpaces();
        if (!_strRest.starts_with(token)) return false;
        _strRest.remove_prefix(token.size());
        return true;
    }

    // Copies the characters out before the view moves past them; the result may be empty, which
    // operand checks for.
    std::string takeWhile(const std::function<bool(char)>& belongs) {
        std::string taken(_strRest.begin(), std::find_if_not(_strRest.begin(), _strRest.end(), belongs));
        _strRest.remove_prefix(taken.size());
        return taken;
    }

    void skipSpaces() {
        while (_strRest.starts_with(' ')) _strRest.remove_prefix(1);
    }

    std::string_view _strRest;
    const Lookup& _funcLookup;
};

void appendRange(Values& items, const std::string& first, const std::string& last) {
    if (!asNumber(first) && first.size() == 1 && last.size() == 1) {
        // Counting in an int lets the loop end even when the last letter is the largest char.
        for (int letter = first[0]; letter <= last[0]; ++letter)
            items.emplace_back(1, static_cast<char>(letter));
        return;
    }
    // Steps by one from the first value: 0.5..3 gives 0.5, 1.5 and 2.5, and a range that runs
    // downward gives nothing.
    for (double value = number(first); value <= number(last); ++value) items.push_back(spell(value));
}

}  // namespace

std::string interpolate(std::string_view text, const Lookup& lookup) {
    // A stack of unfinished texts, with the plain text at the bottom and one more level per open
    // brace. When a brace closes, its value joins the level below, so with i at 2, {x{i}} looks up
    // x2. Values are not scanned again for braces, quotes do not shield a brace, and a closing
    // brace at the bottom level stays as text.
    Values open(1);
    for (const char c : text) {
        if (c == '{') {
            open.emplace_back();
        } else if (c == '}' && open.size() > 1) {
            const std::string value = Evaluator(open.back(), lookup).evaluate();
            open.pop_back();
            open.back() += value;
        } else {
            open.back() += c;
        }
    }
    if (open.size() > 1) throw std::runtime_error(fmt::format("a }} is missing in '{}'", text));
    return open.front();
}

std::vector<std::string> splitList(const std::string& text) {
    Values items;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        // A range must be one word: in "1 .. 3" the dots stand alone, and their empty ends are not
        // numbers.
        if (const std::size_t dots = word.find(".."); dots != std::string::npos) {
            appendRange(items, word.substr(0, dots), word.substr(dots + 2));
        } else {
            items.push_back(word);
        }
    }
    return items;
}

}  // namespace sheet_packer
