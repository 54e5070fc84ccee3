#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// An element of a layout file, with its styles and includes already worked in.
struct Element {
    std::string tag;
    std::string place;  ///< "file:line"
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<Element> children;

    /// Throws a `ResourceError` that names the element's file and line.
    [[noreturn]] void fail(const std::string& problem) const;
};

/// Parses the layout file at `path`. Throws `ResourceError` when it, or a file that it uses, is malformed.
Element parseLayout(const std::string& path, const std::string& content);

}  // namespace engine
