/*
 * Reads a layout file into a tree of elements, with styles, imports and includes resolved on the
 * way. One Parser serves a whole layout: it goes through the elements in document order, and the
 * files it pulls in share its style table and element count. So a style must stand before the
 * element that uses it, and a style from an imported or included file stays known afterwards.
 * Problems are thrown as ResourceError with file and line, on which Files::load moves on to the
 * next copy.
 */
#include "engine/Element.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "engine/Files.h"

namespace engine {
namespace {

using Values = decltype(Element::attributes);

// Bounds for files that come from a download.
constexpr int kDeepestNesting = 40;
constexpr int kMostElements = 5000;

// Removes the attribute as it reads it, so that it does not stay on the element; a missing one
// reads as empty.
std::string take(Values& values, const std::string& name) {
    auto entry = values.extract(name);
    return entry ? std::move(entry.mapped()) : std::string();
}

/// Expands one layout: `<import>` and `<style>` define styles, `<include>` stands for another file's node.
class Parser {
public:
    Element parseFile(const std::string& path, const std::string& content, int depth) {
        const Source source{path, content};
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(content.data(), content.size());
        if (!result) throw ResourceError(source.placeOf(result.offset) + ": " + result.description());
        Element root = parseElement(document.document_element(), source, depth);
        if (root.tag != "layout") root.fail("the outermost element must be <layout>");
        return root;
    }

private:
    // Refers to strings that parseFile was given, so it must not outlive that call.
    struct Source {
        const std::string& path;
        const std::string& content;

        std::string placeOf(std::ptrdiff_t offset) const {
            const auto end = content.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(content));
            return path + ":" + std::to_string(1 + std::count(content.begin(), end, '\n'));
        }
    };

    Element parseElement(pugi::xml_node xml, const Source& source, int depth) {
        Element element{xml.name(), source.placeOf(xml.offset_debug())};
        // The depth runs on through imported and included files and the count covers them all, so
        // a file that includes itself ends here with an error instead of recursing without end.
        if (depth > kDeepestNesting || ++_nElements > kMostElements)
            element.fail("the layout is too deep or too large");
        for (const pugi::xml_attribute attribute : xml.attributes())
            element.attributes[attribute.name()] = attribute.value();
        // Style elements pass through here too, so a style can build on earlier ones.
        applyStyles(element);
        for (const pugi::xml_node child : xml.children()) {
            if (child.type() == pugi::node_element)
                addChild(element, parseElement(child, source, depth + 1), depth + 1);
        }
        return element;
    }

    void addChild(Element& parent, Element child, int depth) {
        if (child.tag == "style") {
            const std::string name = take(child.attributes, "name");
            // A style defined again replaces the earlier one whole.
            _tStyles[name] = std::move(child.attributes);
        } else if (child.tag == "import") {
            // The parsed tree is dropped; what remains of an import is the styles it put into
            // _tStyles.
            parseNamedFile(child, depth);
        } else if (child.tag == "include") {
            include(parent, std::move(child), depth);
        } else {
            parent.children.push_back(std::move(child));
        }
    }

    /// An element's own attributes hold over its styles', and a later style's over an earlier one's.
    void applyStyles(Element& element) const {
        std::istringstream names(take(element.attributes, "style"));
        Values styled;
        for (std::string name; names >> name;) {
            const auto style = _tStyles.find(name);
            if (style == _tStyles.end()) element.fail("no style is named " + name);
            // For the styles "a b", where a sets width to 10 and b sets it to 20, this leaves 20.
            for (const auto& [key, value] : style->second) styled[key] = value;
        }
        // merge passes over keys that the element already has, so a width of 5 of its own stays 5.
        element.attributes.merge(styled);
    }

    Element parseNamedFile(Element& element, int depth) {
        const std::string file = take(element.attributes, "file") + ".xml";
        const std::optional<std::string> path = Files::getInstance().find(file);
        if (!path) element.fail("there is no " + file);
        return parseFile(*path, Files::read(*path), depth);
    }

    /// The other file's first node takes the include's attributes and children; the rest of it follows as it
    /// is.
    void include(Element& parent, Element include, int depth) {
        Element included = parseNamedFile(include, depth);
        if (included.children.empty()) include.fail("the included layout has no node");
        // The attributes on the included layout element are its parameters, with their defaults.
        // The copy is needed because substitute rewrites the originals while it reads these.
        Values parameters = included.attributes;
        for (auto& [name, value] : parameters) {
            // Taking the argument keeps it off the first node: with title "Hi" on the layout and
            // "Bye" on the include, ${title} becomes Bye and the include passes on no title
            // attribute.
            if (include.attributes.contains(name)) value = take(include.attributes, name);
        }
        // This must come before the include's remaining attributes and children move in. Marks in
        // those belong to the file that holds the include, and wait until that file is itself
        // included.
        substitute(included, parameters);

        Element& first = included.children.front();
        // Later errors about this node then point at the include, not into the included file.
        first.place = include.place;
        for (auto& [name, value] : include.attributes) first.attributes[name] = std::move(value);
        for (Element& child : include.children) first.children.push_back(std::move(child));
        for (Element& child : included.children) parent.children.push_back(std::move(child));
    }

    // Styles are already worked in by now, so marks in style values are filled in, but a style's
    // name cannot come from a parameter. Parameters go in name order, so a replacement may bring
    // in the mark of a later name and have it replaced as well.
    static void substitute(Element& element, const Values& parameters) {
        for (auto& [attribute, value] : element.attributes) {
            for (const auto& [name, replacement] : parameters) {
                const std::string mark = "${" + name + "}";
                if (const auto at = value.find(mark); at != std::string::npos)
                    value.replace(at, mark.size(), replacement);
            }
        }
        for (Element& child : element.children) substitute(child, parameters);
    }

    std::map<std::string, Values> _tStyles;
    int _nElements = 0;
};

}  // namespace

void Element::fail(const std::string& problem) const {
    throw ResourceError(place + ": " + problem);
}

Element parseLayout(const std::string& path, const std::string& content) {
    // A new Parser for each call starts with no styles and a count of zero.
    return Parser().parseFile(path, content, 0);
}

}  // namespace engine
