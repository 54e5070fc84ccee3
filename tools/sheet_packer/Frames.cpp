/*
 * Turns a folder of art sources into self-contained SVG texts, one per frame. The expander first
 * writes its result into one document; frames and definitions are then indexed by name as handles
 * into that document, so it has to stay alive until the last frame is built. Each frame gets a
 * fresh SVG document that takes copies of its shapes first and then of the definitions they refer
 * to, directly or through other definitions. Faults in a frame are rethrown with the folder and
 * the frame's name in front.
 */
#include "sheet_packer/Frames.h"

#include <fmt/core.h>

#include <cmath>
#include <set>
#include <sstream>

#include "sheet_packer/Expander.h"

namespace sheet_packer {
namespace {

using NodesByName = std::map<std::string, pugi::xml_node>;

/// The id that an attribute points at through `url(#id)` or `href="#id"`, or an empty text.
std::string referenceOf(pugi::xml_attribute attribute) {
    const std::string value = attribute.value();
    // The suffix test accepts both href and xlink:href.
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#'))
        return value.substr(1);
    constexpr std::string_view kOpening = "url(#";
    const std::size_t opening = value.find(kOpening);
    if (opening == std::string::npos) return {};
    const std::size_t start = opening + kOpening.size();
    // In "url(#glow)" the id starts at 5 and the bracket is at 9, so four characters are taken.
    // Without a bracket the rest of the value is taken.
    return value.substr(start, value.find(')', start) - start);
}

// Walks the whole subtree and adds to both sets without comparing them, since an id may be used
// before the element that defines it is reached.
void collectIds(pugi::xml_node node, std::set<std::string>& defined, std::set<std::string>& wanted) {
    if (const pugi::xml_attribute id = node.attribute("id")) defined.insert(id.value());
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (const std::string id = referenceOf(attribute); !id.empty()) wanted.insert(id);
    }
    for (const pugi::xml_node child : node) collectIds(child, defined, wanted);
}

/// Copies in only the definitions that the picture uses, so that a change to another leaves it as it was.
void addDefinitions(pugi::xml_node svg, const NodesByName& definitions) {
    std::set<std::string> defined, wanted;
    collectIds(svg, defined, wanted);
    pugi::xml_node defs = svg.append_child("defs");
    // A copied definition can ask for more, so the set may grow while it is worked off. Copying
    // also records the definition's own id as defined, which stops definitions that refer to each
    // other from going round for ever. An id defined within the frame takes precedence over a
    // definition of the same name.
    while (!wanted.empty()) {
        const std::string id = wanted.extract(wanted.begin()).value();
        if (defined.contains(id)) continue;
        const auto definition = definitions.find(id);
        if (definition == definitions.end()) throw std::runtime_error(fmt::format("#{} is not defined", id));
        collectIds(defs.append_copy(definition->second), defined, wanted);
    }
}

std::vector<int> wholeNumbers(pugi::xml_attribute attribute) {
    std::vector<int> numbers;
    std::istringstream words(attribute.value());
    // Fractions round up, so a size of 10.2 becomes 11 pixels. Reading stops at the first word
    // that is not a number, and callers notice the short list by its length.
    for (double number = 0; words >> number;) numbers.push_back(static_cast<int>(std::ceil(number)));
    return numbers;
}

std::string sliceOf(pugi::xml_node node, const Frame& frame) {
    if (!node.attribute("slice")) return {};
    const std::vector<int> edge = wholeNumbers(node.attribute("slice"));
    // The count is tested first because the sums index the list. Opposite borders may meet, as 20
    // and 44 do in a width of 64, but not overlap.
    if (edge.size() != 4 || edge[0] + edge[2] > frame.width || edge[1] + edge[3] > frame.height) {
        throw std::runtime_error("slice must be \"left top right bottom\" and fit in the frame");
    }
    return fmt::format("{} {} {} {}", edge[0], edge[1], edge[2], edge[3]);
}

std::string viewBoxOf(pugi::xml_node node, const Frame& frame) {
    if (const pugi::xml_attribute viewBox = node.attribute("viewBox")) return viewBox.value();
    // A centred frame of 64 by 32 gets the view box "-32 -16 64 32", which puts the point 0 0 in
    // its middle. An explicit viewBox has already won over the origin.
    const double shift = std::string_view(node.attribute("origin").value()) == "center" ? -0.5 : 0;
    return fmt::format("{} {} {} {}", frame.width * shift, frame.height * shift, frame.width, frame.height);
}

Frame makeFrame(pugi::xml_node node, const NodesByName& definitions) {
    const std::vector<int> size = wholeNumbers(node.attribute("size"));
    if (size.size() != 2 || size[0] < 1 || size[1] < 1)
        throw std::runtime_error("size must be \"width height\"");
    Frame frame{.name = node.attribute("name").value(), .width = size[0], .height = size[1]};
    frame.slice = sliceOf(node, frame);

    pugi::xml_document document;
    pugi::xml_node svg = document.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    svg.append_attribute("width") = frame.width;
    svg.append_attribute("height") = frame.height;
    svg.append_attribute("viewBox") = viewBoxOf(node, frame).c_str();
    for (const pugi::xml_node child : node) svg.append_copy(child);
    // Has to follow the copying of the shapes, whose references decide what is added.
    addDefinitions(svg, definitions);

    std::ostringstream text;
    // The frame's name is not added to this text, so frames of the same size, view box and content
    // come out identical, which makeSheet relies on to share their space.
    document.save(text, "", pugi::format_raw);
    frame.svg = text.str();
    return frame;
}

}  // namespace

std::vector<Frame> loadFrames(const std::filesystem::path& folder, const std::filesystem::path& shared) {
    const Sources sources(folder, shared);
    pugi::xml_document expanded;
    const pugi::xml_node all = expanded.append_child("art");
    Expander(sources).expandInto(all);

    NodesByName definitions, frameNodes;
    for (const pugi::xml_node defs : all.children("defs")) {
        // A later definition with the same id replaces an earlier one, and frames below do
        // likewise by name. As the expander appends the weakest first, the strongest stays. Only
        // direct children of defs can be found by id.
        for (const pugi::xml_node definition : defs)
            definitions[definition.attribute("id").value()] = definition;
    }
    for (const pugi::xml_node node : all.children("frame")) frameNodes[node.attribute("name").value()] = node;

    std::vector<Frame> frames;
    // The map is sorted by name, so the result does not depend on the order of the sources.
    for (const auto& [name, node] : frameNodes) {
        try {
            frames.push_back(makeFrame(node, definitions));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}: frame '{}': {}", folder.string(), name, error.what()));
        }
    }
    if (frames.empty()) throw std::runtime_error(fmt::format("{}: there is no <frame>", folder.string()));
    return frames;
}

}  // namespace sheet_packer
