/*
 * Builds a sprite sheet, which is one picture holding the frames and a plist that tells where each
 * lies, and saves both side by side. Boxes are sized first, then packed, and a second pass over
 * the same frames paints them and writes their entries. Both passes must see the frames in the
 * same order, because boxes are numbered by the first appearance of a drawing.
 */
#include "sheet_packer/Sheet.h"

#include <fmt/core.h>

#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "sheet_packer/Packing.h"

namespace sheet_packer {
namespace {

/// Pixels of repeated edge round each frame, so that filtering never reaches a neighbour.
constexpr int kMargin = 2;

// A plist dictionary pairs a key with the element right after it, so both are appended together;
// the returned value element is left for the caller to fill.
pugi::xml_node addEntry(pugi::xml_node dictionary, const std::string& key, const char* type) {
    dictionary.append_child("key").text() = key.c_str();
    return dictionary.append_child(type);
}

}  // namespace

Sheet makeSheet(const std::vector<Frame>& frames, const std::string& prefix) {
    std::vector<Box> boxes;
    // Frames that are drawn alike, as a picture without words is in every language, share one box.
    std::map<std::string_view, std::size_t> boxOfDrawing;
    for (const Frame& frame : frames) {
        // The SVG text holds the width and height, so frames with equal texts also need boxes of
        // equal size.
        if (!boxOfDrawing.try_emplace(frame.svg, boxes.size()).second) continue;
        boxes.push_back({0, 0, frame.width + 2 * kMargin, frame.height + 2 * kMargin});
    }
    const Packing packing = pack(boxes);

    Picture picture(packing.width, packing.height);
    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    const pugi::xml_node entries = addEntry(plist.append_child("dict"), "frames", "dict");
    std::size_t painted = 0;
    for (const Frame& frame : frames) {
        const std::size_t i = boxOfDrawing.at(frame.svg);
        const int x = packing.boxes[i].x + kMargin;
        const int y = packing.boxes[i].y + kMargin;
        // True just at the first sight of a drawing. For drawings A, B, A, C the box numbers are
        // 0, 1, 0, 2, and the second A finds the counter already at 2, so it is not painted again.
        if (i == painted) {
            picture.paste(Picture(frame), x, y, kMargin);
            ++painted;
        }
        const pugi::xml_node entry = addEntry(entries, prefix + frame.name, "dict");
        // The rectangle leaves out the margin: a 10 by 10 frame in a 14 by 14 box at 0 0 is listed
        // as "2 2 10 10".
        addEntry(entry, "rect", "string").text() =
            fmt::format("{} {} {} {}", x, y, frame.width, frame.height).c_str();
        if (!frame.slice.empty()) addEntry(entry, "slice", "string").text() = frame.slice.c_str();
    }
    std::ostringstream text;
    document.save(text, " ");
    return {std::move(picture), text.str()};
}

void saveSheet(const Sheet& sheet, const std::filesystem::path& file) {
    sheet.picture.savePng(pictureFileOf(file));
    // The flush forces the text out, so that a failed write shows in the stream's state before it
    // is tested. The picture goes first, and if that throws, no plist is written.
    if (!(std::ofstream(file) << sheet.plist << std::flush)) {
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
    }
}

std::filesystem::path pictureFileOf(std::filesystem::path file) {
    return file.replace_extension(".png");
}

}  // namespace sheet_packer
