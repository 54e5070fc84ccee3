/*
 * Answers dictionary look-ups from a local file of tab-separated lines and hands other requests to
 * the network. `send` only queues a look-up; `poll` later builds the page and calls back, so the
 * answer never comes from within `send`. The text of the file is kept in memory after the first
 * look-up, and each search runs through it from start to end.
 */
#include "host/OfflineDictionary.h"

#include <fmt/core.h>

#include <charconv>
#include <sstream>
#include <utility>

#include "host/FileBytes.h"

namespace host {
namespace {

constexpr std::string_view kPath = "/browse/";
constexpr int kStatusOk = 200;

std::string percentDecoded(std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        unsigned char byte = 0;
        // `%41` becomes `A`. Both characters must be hex digits, so `%4g` and a `%` at the end
        // stay as they are.
        const bool isEscape = text.size() >= 3 && text[0] == '%' &&
                              std::from_chars(&text[1], text.data() + 3, byte, 16).ptr == text.data() + 3;
        bytes += isEscape ? static_cast<char>(byte) : text[0];
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return bytes;
}

std::string lowerCase(std::string word) {
    for (char& letter : word) {
        // Only ASCII letters change, which leaves the bytes of longer UTF-8 characters whole.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return word;
}

std::string element(std::string_view tag, std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        switch (letter) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            default: escaped += letter;
        }
    }
    return fmt::format("<{0}>{1}</{0}>\n", tag, escaped);
}

/// A heading for each part of speech and a paragraph for each sense. "" for a word without an entry.
std::string definitions(const std::string& lines, const std::string& word) {
    // A tab or line break in the word would let the search match across fields or lines.
    if (word.find_first_of("\t\n") != std::string::npos) return "";
    const std::string start = '\n' + word + '\t';
    std::string html, lastHeading;
    int number = 0;
    for (std::size_t at = 0; (at = lines.find(start, at)) != std::string::npos;) {
        at += start.size();
        // The line break that ends this line stays ahead of `at`, so the search can still match
        // the very next line. On a last line without one, `substr` stops at the end of the text.
        std::istringstream fields(lines.substr(at, lines.find('\n', at) - at));
        std::string base, heading, sense;
        for (std::string* field : {&base, &heading, &sense}) std::getline(fields, *field, '\t');
        // A line with the fields mice, mouse, noun and "small rodents" gets the heading "noun
        // (mouse)" and the paragraph "1. small rodents".
        if (base != word) heading += fmt::format(" ({})", base);
        // Numbers run on while successive lines share a heading, and restart at 1 under the next.
        if (std::exchange(lastHeading, heading) != heading) {
            html += element("h2", heading);
            number = 0;
        }
        html += element("p", fmt::format("{}. {}", ++number, sense));
    }
    return html;
}

}  // namespace

OfflineDictionary::OfflineDictionary(platform::Http& network, const std::string& resourceFolder)
    : _network(network), _strFile(resourceFolder + "/data/DictionaryEN.tsv") {}

std::unique_ptr<platform::Transfer> OfflineDictionary::send(platform::HttpRequest request, Completion done) {
    if (!request.url.starts_with(kPath)) return _network.send(std::move(request), std::move(done));
    return _tLookUps.add(
        std::make_shared<LookUp>(LookUp{percentDecoded(request.url.substr(kPath.size())), std::move(done)}));
}

void OfflineDictionary::poll() {
    _tLookUps.advance([this](const LookUp& lookUp) {
        if (lookUp.done) lookUp.done(answer(lookUp.word));
        return true;
    });
    _network.poll();
}

platform::HttpResponse OfflineDictionary::answer(const std::string& word) {
    if (_strLines.empty()) {
        const std::string lines = readFileStart(_strFile, std::string::npos);
        // `_strLines` stays empty then, so the next look-up tries the file again.
        if (lines.empty()) return {.error = "cannot read " + _strFile};
        // The search needs a line break before the word, and the file's first line has none of its
        // own.
        _strLines = '\n' + lines;
    }
    // The search is in lower case, but the page's title keeps the spelling that was asked for.
    std::string body = definitions(_strLines, lowerCase(word));
    if (body.empty()) body = element("p", "The dictionary has no entry for this word.");
    return {kStatusOk, "<!DOCTYPE html>\n<meta charset=\"utf-8\">\n" + element("h1", word) + body};
}

}  // namespace host
