/*
 * Parses the text of a literal table into a LiteralValue by recursive descent. The next character
 * decides in readValue which reader takes over, and readTable calls back into it for keys and
 * nested values. All readers advance one shared position. A fault at any depth is thrown to
 * transformStrToTable, so its caller gets a complete value or nothing.
 */
#include "core/LiteralValue.h"
#include "core/Log.h"
#include "core/Text.h"

namespace glyphora {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool startsName(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

struct Malformed {};

/// A recursive-descent parser of literal-table text. It throws `Malformed` at the first fault.
class LiteralReader {
public:
    explicit LiteralReader(std::string_view text) : _strText(text) {}

    LiteralValue readAll() {
        // Blank text is no fault; it gives an empty value.
        if (atEnd()) return {};
        // Further values after commas must be well formed but are dropped: "1, 2" gives 1, while
        // "1 2" is a fault.
        LiteralValue first = readValue(0);
        while (accept(',')) readValue(0);
        require(atEnd());
        return first;
    }

private:
    LiteralValue readValue(int depth) {
        skipBlanks();
        if (accept('{')) return readTable(depth + 1);
        if (peek() == '"' || peek() == '\'') return readText();
        // Whatever starts no other value is tried as a number, so a stray character or the end of
        // the text fails there.
        if (!startsName(peek())) return readNumber();
        const std::string_view name = readName();
        if (name == "nil") return {};
        require(name == "true" || name == "false");
        return name == "true";
    }

    LiteralValue readTable(int depth) {
        // Bounds the recursion, so that deep nesting is a fault and does not exhaust the stack.
        // The outermost table has depth 1.
        require(depth <= kMaxLiteralDepth);
        LiteralValue table = LiteralValue::table();
        std::vector<LiteralValue> positional;
        while (!accept('}')) {
            if (const auto key = readKey(depth)) {
                table.set(*key, readValue(depth));
            } else {
                positional.push_back(readValue(depth));
            }
            // A separator may come last: in "{1,2,}" the loop's own test then finds the brace.
            if (accept(',') || accept(';')) continue;
            require(accept('}'));
            break;
        }
        // Stored last, so that a positional value wins over a keyed field with the same number.
        int position = 0;
        // Keys count from 1, and nil uses one up too: in "{nil, 3}" the 3 gets key 2.
        for (LiteralValue& value : positional) table.set(++position, std::move(value));
        return table;
    }

    /// Reads `[key] =` or `name =`, or nothing at all before a positional value.
    std::optional<LiteralValue::Key> readKey(int depth) {
        if (accept('[')) {
            const LiteralValue key = readValue(depth);
            require(accept(']') && accept('='));
            if (const auto number = key.asNumber()) return *number;
            require(key.asText().has_value());
            return *key.asText();
        }
        const std::size_t start = _nAt;
        if (startsName(peek())) {
            const std::string name(readName());
            if (accept('=')) return name;
        }
        // A name without "=" was a value such as true, so it is given back for readValue to read
        // again.
        _nAt = start;
        return std::nullopt;
    }

    std::string_view readName() {
        const std::size_t start = _nAt;
        while (startsName(peek()) || isDigit(peek())) ++_nAt;
        return textSince(start);
    }

    double readNumber() {
        const std::size_t start = _nAt;
        skipOneOf("-");
        // Digits are required here and after a point, so "-0.5" is read but ".5" and "5." are
        // faults.
        skipDigits();
        if (skipOneOf(".")) skipDigits();
        if (skipOneOf("eE")) {
            skipOneOf("+-");
            skipDigits();
        }
        const auto number = parseNumber<double>(textSince(start));
        require(number.has_value());
        return *number;
    }

    std::string readText() {
        const char quote = take();
        std::string text;
        // An escaped quote is consumed by readEscape and never compared with the closing one. Text
        // without a closing quote fails in take.
        for (char c = take(); c != quote; c = take()) text += c == '\\' ? readEscape() : c;
        return text;
    }

    char readEscape() {
        if (isDigit(peek())) {
            int byte = 0;
            // At most three decimal digits belong to the escape: \0651 gives byte 65, "A",
            // followed by a plain "1".
            for (int digits = 0; digits < 3 && isDigit(peek()); ++digits) byte = byte * 10 + (take() - '0');
            require(byte <= 255);
            return static_cast<char>(byte);
        }
        // Both strings list the escapes in the same order: "r" is found at 2, where the second
        // holds the carriage return.
        const std::size_t found = std::string_view("ntr\\\"'").find(take());
        require(found != std::string_view::npos);
        return "\n\t\r\\\"'"[found];
    }

    void skipDigits() {
        require(isDigit(peek()));
        while (isDigit(peek())) ++_nAt;
    }

    bool skipOneOf(std::string_view characters) {
        if (characters.find(peek()) == std::string_view::npos) return false;
        ++_nAt;
        return true;
    }

    void skipBlanks() {
        while (skipOneOf(" \t\r\n")) {
        }
    }

    bool accept(char token) {
        // Blanks stay consumed even when the token does not match.
        skipBlanks();
        return skipOneOf({&token, 1});
    }

    bool atEnd() {
        skipBlanks();
        return _nAt == _strText.size();
    }

    // The zero byte marks the end. It matches no digit, name character or token, so looking ahead
    // needs no separate test for the end.
    char peek() const { return _nAt < _strText.size() ? _strText[_nAt] : '\0'; }

    char take() {
        require(_nAt < _strText.size());
        return _strText[_nAt++];
    }

    std::string_view textSince(std::size_t start) const { return _strText.substr(start, _nAt - start); }

    static void require(bool condition) {
        if (!condition) throw Malformed{};
    }

    std::string_view _strText;
    std::size_t _nAt = 0;
};

}  // namespace

std::optional<LiteralValue> transformStrToTable(std::string_view text) {
    try {
        return LiteralReader(text).readAll();
    } catch (const Malformed&) {
        cclog("debug string = " + std::string(text));
        return std::nullopt;
    }
}

}  // namespace glyphora
