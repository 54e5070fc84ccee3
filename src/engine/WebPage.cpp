/*
 * Reduces an HTML page to headings and paragraphs of plain text. The page is first cut to a
 * bounded part, which Gumbo parses into a tree. `Reader` then walks the tree in document order,
 * gathering text in `_current` and moving it to the result wherever a block begins or ends.
 */
#include "engine/WebPage.h"

#include <gumbo.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

// Bounds for a page from outside, which is read within one frame.
constexpr std::size_t kMostBytes = 512 * 1024;
// Counts every "<", closing tags included. Fewer tags also mean less nesting for `visit` to
// recurse into.
constexpr int kMostTags = 4000;
constexpr std::size_t kMostTextBytes = 12000;
constexpr std::size_t kMostParagraphs = 120;

enum class Role { kPlain, kSkipped, kHeading, kParagraph, kBreak };

Role roleOf(GumboTag tag) {
    const auto isOneOf = [tag](std::initializer_list<GumboTag> tags) {
        return std::find(tags.begin(), tags.end(), tag) != tags.end();
    };
    if (isOneOf({GUMBO_TAG_HEAD, GUMBO_TAG_SCRIPT, GUMBO_TAG_STYLE, GUMBO_TAG_NOSCRIPT, GUMBO_TAG_NAV,
                 GUMBO_TAG_FOOTER, GUMBO_TAG_FORM, GUMBO_TAG_BUTTON, GUMBO_TAG_SVG, GUMBO_TAG_IFRAME}))
        return Role::kSkipped;
    if (isOneOf({GUMBO_TAG_H1, GUMBO_TAG_H2, GUMBO_TAG_H3, GUMBO_TAG_H4, GUMBO_TAG_H5, GUMBO_TAG_H6}))
        return Role::kHeading;
    if (isOneOf({GUMBO_TAG_P, GUMBO_TAG_LI, GUMBO_TAG_DT, GUMBO_TAG_DD, GUMBO_TAG_DIV, GUMBO_TAG_TR,
                 GUMBO_TAG_BLOCKQUOTE}))
        return Role::kParagraph;
    // These only set words apart: "a<br>b" becomes "a b" within one paragraph.
    return isOneOf({GUMBO_TAG_BR, GUMBO_TAG_TD, GUMBO_TAG_TH}) ? Role::kBreak : Role::kPlain;
}

std::string_view readablePart(std::string_view html) {
    // Drops the head before the size is capped, so that long scripts and styles there do not use
    // up the allowance. Without a match the whole page is kept, and `roleOf` skips its head.
    if (const auto body = html.find("<body"); body != std::string_view::npos) html.remove_prefix(body);
    html = html.substr(0, kMostBytes);
    int tags = 0;
    const auto end =
        std::find_if(html.begin(), html.end(), [&](char c) { return c == '<' && ++tags > kMostTags; });
    return {html.begin(), end};
}

class Reader {
public:
    std::vector<WebParagraph> read(const GumboNode& root) {
        visit(root, false);
        endParagraph();
        // Moves the result out, so a reader serves for one page.
        return std::move(_tParagraphs);
    }

private:
    void visit(const GumboNode& node, bool heading) {
        // Blank nodes count too, as they may be all that parts the words of two inline elements.
        if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE)
            return append(node.v.text.text, heading);
        if (node.type != GUMBO_NODE_ELEMENT) return;
        const Role role = roleOf(node.v.element.tag);
        if (role == Role::kSkipped) return;
        if (role == Role::kBreak) append(" ", heading);
        const bool standsAlone = role == Role::kHeading || role == Role::kParagraph;
        // Closes the text that came before the block, so a paragraph inside a DIV does not run
        // into the words ahead of it.
        if (standsAlone) endParagraph();
        const GumboVector& children = node.v.element.children;
        for (unsigned i = 0; i < children.length; ++i)
            visit(*static_cast<const GumboNode*>(children.data[i]), heading || role == Role::kHeading);
        if (standsAlone) endParagraph();
    }

    void append(std::string_view text, bool heading) {
        for (const char byte : text) {
            // Only the start of a character is refused at the limit. One already begun is
            // completed, so the text never ends in half a UTF-8 sequence.
            const bool startsCharacter = (byte & 0xc0) != 0x80;
            if (_nBytes >= kMostTextBytes && startsCharacter) return;
            // The cast matters where `char` is signed: bytes of non-ASCII characters would be
            // negative and pass for blanks.
            const bool blank = static_cast<unsigned char>(byte) <= ' ';
            // Folds a run of blanks into one and drops those at the start, so `endParagraph` has
            // at most one to remove.
            if (blank && (_current.text.empty() || _current.text.back() == ' ')) continue;
            _current.text += blank ? ' ' : byte;
            _current.heading = heading;
            ++_nBytes;
        }
    }

    void endParagraph() {
        if (_current.text.ends_with(' ')) _current.text.pop_back();
        if (!_current.text.empty() && _tParagraphs.size() < kMostParagraphs) _tParagraphs.push_back(_current);
        _current = {};
    }

    std::vector<WebParagraph> _tParagraphs;
    WebParagraph _current;
    std::size_t _nBytes = 0;
};

}  // namespace

std::vector<WebParagraph> readWebPage(std::string_view html) {
    // Gumbo's tree points into the text it parsed, and `destroy` refers to `options`. Both are
    // declared before `page` so that they outlive it.
    const std::string part(readablePart(html));
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    const auto destroy = [&](GumboOutput* output) { gumbo_destroy_output(&options, output); };
    const std::unique_ptr<GumboOutput, decltype(destroy)> page(
        gumbo_parse_with_options(&options, part.data(), part.size()), destroy);
    return Reader().read(*page->root);
}

}  // namespace engine
