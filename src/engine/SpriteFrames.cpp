/*
 * Reads sprite sheets, which are property lists with a PNG beside them, and finds their frames by
 * name. `parseSheet` checks each frame against the picture before the sheet is accepted, so one
 * bad frame rejects the whole sheet. Frames share ownership of the texture. `contains` and `get`
 * both rest on `lookUp`, but only `get` reports a frame that is not there.
 */
#include "engine/SpriteFrames.h"

#include <pugixml.hpp>

#include "engine/Attributes.h"
#include "engine/Files.h"
#include "platform/Canvas.h"
#include "platform/Diagnostics.h"
#include "platform/Services.h"

namespace engine {
namespace {

// In a property list a key and its value are siblings, so the value is the node after the key.
// Without the key the result is an empty node, which can be searched again without a check.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key) {
    for (const pugi::xml_node entry : dictionary.children("key")) {
        if (entry.child_value() == key) return entry.next_sibling();
    }
    return {};
}

Sheet parseSheet(const std::string& path, const std::string& content) {
    pugi::xml_document document;
    const bool wellFormed = document.load_buffer(content.data(), content.size());
    const pugi::xml_node frames = valueOf(document.child("plist").child("dict"), "frames");
    if (!wellFormed || !frames) throw ResourceError(path + ": not a sprite sheet");

    // "menu.plist" leads to "menu.png".
    const auto texture = platform::services().canvas.loadTexture(path.substr(0, path.rfind('.')) + ".png");
    if (!texture) throw ResourceError(path + ": its picture is missing or unreadable");

    Sheet sheet;
    for (const pugi::xml_node key : frames.children("key")) {
        const std::string name = key.child_value();
        const auto four = [&](pugi::xml_node value) {
            const auto numbers = parseNumbers(value.child_value());
            if (!numbers || numbers->size() != 4)
                throw ResourceError(path + ": frame " + name + " is malformed");
            return *numbers;
        };
        const auto area = four(valueOf(key.next_sibling(), "rect"));
        SpriteFrame frame{name, texture, {area[0], area[1], area[2], area[3]}};
        // A frame may touch the picture's edge: one 64 wide at x 64 fits a picture 128 wide.
        if (frame.rect.x < 0 || frame.rect.y < 0 || frame.rect.width <= 0 || frame.rect.height <= 0 ||
            frame.rect.maxX() > texture->size().width || frame.rect.maxY() > texture->size().height) {
            throw ResourceError(path + ": frame " + name + " lies outside the picture");
        }
        if (const pugi::xml_node slice = valueOf(key.next_sibling(), "slice")) {
            const auto borders = four(slice);
            frame.slice = {borders[0], borders[1], borders[2], borders[3]};
        }
        // Of two frames with the same name the first stays.
        sheet.emplace(name, std::move(frame));
    }
    return sheet;
}

}  // namespace

std::optional<Sheet> readSheet(const std::string& file) {
    return Files::getInstance().load(file, parseSheet);
}

void SpriteFrames::addSheet(const std::string& file) {
    if (isLoaded(file)) return;
    // A sheet that fails leaves no entry, so a later call tries again.
    if (auto sheet = readSheet(file)) _tSheets.emplace(file, std::move(*sheet));
}

void SpriteFrames::removeSheet(const std::string& file) {
    _tSheets.erase(file);
}

SpriteFrame SpriteFrames::get(const std::string& name) const {
    if (const SpriteFrame* frame = lookUp(name)) return *frame;
    platform::services().diagnostics.missing("frame", name);
    // The frame keeps the name, but without a texture `Sprite` draws nothing for it.
    return {.name = name};
}

// "menu/ok.png" is sought in the sheet added as "menu.plist". Only the part before the first slash
// counts, so a sheet added with a folder in its name is not found. The pointer holds until that
// sheet is removed.
const SpriteFrame* SpriteFrames::lookUp(const std::string& name) const {
    // A frame's name starts with that of its sheet.
    const auto sheet = _tSheets.find(name.substr(0, name.find('/')) + ".plist");
    if (sheet == _tSheets.end()) return nullptr;
    const auto frame = sheet->second.find(name);
    return frame == sheet->second.end() ? nullptr : &frame->second;
}

}  // namespace engine
