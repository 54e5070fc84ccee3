#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct WebParagraph {
    std::string text;
    bool heading = false;

    bool operator==(const WebParagraph&) const = default;
};

/// The headings and paragraphs of an HTML page as plain text, without its scripts, forms and navigation.
/// Of a very long page, only the first.
std::vector<WebParagraph> readWebPage(std::string_view html);

}  // namespace engine
