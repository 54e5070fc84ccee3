#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Track.h"

namespace engine {

struct Element;

/// The finite numbers of a text, between blanks. Nothing when anything else stands in it.
std::optional<std::vector<float>> parseNumbers(std::string_view text);

/// Typed access to the attributes of a layout element. Each getter gives nothing for an attribute that is
/// not there and throws `ResourceError`, naming file and line, for one of the wrong form.
class Attributes {
public:
    explicit Attributes(const Element& element) : _element(element) {}

    std::optional<std::string> text(std::string_view name);
    std::optional<float> number(std::string_view name);
    std::optional<std::vector<float>> numbers(std::string_view name, std::size_t count);
    /// "true" or "false".
    std::optional<bool> flag(std::string_view name);
    /// "x y", one number for both, or a side such as "top" or "bottom-left" as shares from 0 to 1.
    std::optional<Vec2> point(std::string_view name);
    /// "width height", or "screen" for the visible area.
    std::optional<Size> size(std::string_view name);
    /// "#RRGGBB" or "#RRGGBBAA".
    std::optional<Color> color(std::string_view name);
    /// "time value [easing]; ...".
    std::optional<Track> track(std::string_view name);

    [[noreturn]] void fail(const std::string& problem) const;
    /// Fails for an attribute that nobody has asked for, which is most likely misspelled.
    void expectAllRead() const;

private:
    [[noreturn]] void failForm(std::string_view name, const std::string& form) const;

    const Element& _element;
    std::vector<const std::string*> _tRead;
};

}  // namespace engine
