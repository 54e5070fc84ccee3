/*
 * Turns property lists into constant `ParticleEffect` values and keeps them by file name. On a
 * miss, `get` hands `parseEffect` to `Files`; there `readDictionary` flattens the list into named
 * texts, which `Attributes` then reads as typed fields. Emitters share one effect through its
 * pointer, so it must not change after parsing.
 */
#include "engine/ParticleEffects.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/Attributes.h"
#include "engine/Element.h"
#include "engine/Files.h"
#include "platform/Services.h"

namespace engine {
namespace {

// Keys and values alternate under the top `dict`, so each key takes the text of the sibling after
// it. Without a `plist` or `dict` the result is empty, and `parseEffect` then fails for want of
// frames.
Element readDictionary(const std::string& path, const std::string& content) {
    Element dictionary{"dict", path};
    pugi::xml_document document;
    if (!document.load_buffer(content.data(), content.size())) dictionary.fail("not a property list");
    for (const pugi::xml_node key : document.child("plist").child("dict").children("key"))
        dictionary.attributes[key.child_value()] = key.next_sibling().child_value();
    return dictionary;
}

std::shared_ptr<const ParticleEffect> parseEffect(const std::string& path, const std::string& content) {
    const Element dictionary = readDictionary(path, content);
    Attributes values(dictionary);
    ParticleEffect effect;
    std::istringstream frames(values.text("frames").value_or(""));
    for (std::string frame; frames >> frame;) effect.frames.push_back(frame);
    effect.rate = values.number("rate").value_or(0);
    effect.burst = static_cast<int>(values.number("burst").value_or(0));
    effect.duration = values.number("duration");
    effect.warm = values.flag("warm").value_or(false);
    effect.additive = values.flag("additive").value_or(false);
    effect.area = values.size("area").value_or(Size{});
    effect.life = values.point("life").value_or(Vec2{1, 1});
    effect.angle = values.point("angle").value_or(Vec2{0, 360});
    effect.speed = values.point("speed").value_or(Vec2{});
    effect.size = values.point("size").value_or(Vec2{32, 32});
    effect.rotation = values.point("rotation").value_or(Vec2{});
    effect.spin = values.point("spin").value_or(Vec2{});
    effect.sway = values.point("sway").value_or(Vec2{});
    effect.gravity = values.point("gravity").value_or(Vec2{});
    effect.drag = values.number("drag").value_or(0);
    effect.color = values.color("color").value_or(Color{});
    // Without a second colour both ends of the mix are the same, so every particle gets `color`.
    effect.otherColor = values.color("other-color").value_or(effect.color);
    effect.scale = values.track("scale").value_or(*Track::parse("0 1"));
    effect.opacity = values.track("opacity").value_or(*Track::parse("0.6 255; 1 0"));
    values.expectAllRead();
    if (effect.frames.empty()) values.fail("it names no frames");
    // `Particles` divides age by life, so 0 must not get through. "0.5 2" passes; "0 1" and "2 1"
    // fail.
    if (effect.life.x <= 0 || effect.life.y < effect.life.x) values.fail("life must be a range above 0");
    return std::make_shared<const ParticleEffect>(std::move(effect));
}

}  // namespace

// Seeded from a copy, which leaves the game's own chance where it is.
ParticleEffects::ParticleEffects() : _random(platform::Random(platform::services().random).next()) {}

std::shared_ptr<const ParticleEffect> ParticleEffects::get(const std::string& file) {
    auto& effect = _tEffects[file];
    // A failed load leaves null in the map, so the next `get` for that file tries again.
    if (!effect) effect = Files::getInstance().load(file, parseEffect).value_or(nullptr);
    return effect;
}

}  // namespace engine
