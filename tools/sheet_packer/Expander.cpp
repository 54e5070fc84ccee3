/*
 * Expands a small template language within XML: variables, conditions, loops, and templates with
 * parameters and content. The constructor gathers globals and templates from all roots first, so a
 * use may come before its definition. expandInto() then walks the roots: expand() tests the
 * condition and adds the place to errors, expandElement() decides what the node means, and loops
 * and calls come back through expandChildren(). A Scope carries the local variables and, inside a
 * template, the calling node with its scope.
 */
#include "sheet_packer/Expander.h"

#include <fmt/core.h>

#include "sheet_packer/Expression.h"

namespace sheet_packer {
namespace {

using Attributes = std::map<std::string, std::string>;

constexpr int kMaxDepth = 100;

/// A fault that already says where it is.
struct PlacedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool isNamed(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

bool isCondition(pugi::xml_attribute attribute) {
    return std::string_view(attribute.name()) == "if";
}

/// Attributes of a call that are no parameters place and style a group around the template's shapes.
pugi::xml_node wrap(pugi::xml_node target, Attributes attributes) {
    // A call with nothing but parameters adds no group.
    if (attributes.empty()) return target;
    const auto take = [&](const char* name, const char* otherwise) {
        // Extracting removes the entry, so what remains after the transform is built can be copied
        // onto the group as it is.
        const auto entry = attributes.extract(name);
        return entry ? entry.mapped() : otherwise;
    };
    pugi::xml_node group = target.append_child("g");
    // The rightmost step applies first: scale, then rotate, then move. With x = 10 and scale = 2,
    // a point at 3 lands at 16. Missing parts get values that change nothing.
    group.append_attribute("transform") =
        fmt::format("{} translate({} {}) rotate({}) scale({})", take("transform", "scale(1)"), take("x", "0"),
                    take("y", "0"), take("rotate", "0"), take("scale", "1"))
            .c_str();
    for (const auto& [name, value] : attributes) group.append_attribute(name.c_str()) = value.c_str();
    return group;
}

}  // namespace

Expander::Expander(const Sources& sources) : _sources(sources) {
    for (const pugi::xml_node root : sources.roots()) {
        for (const pugi::xml_node let : root.children("let")) {
            for (const pugi::xml_attribute variable : let.attributes())
                _tGlobals[variable.name()] = variable.value();
        }
        for (const pugi::xml_node definition : root.children("template")) {
            _tTemplates[definition.attribute("id").value()] = definition;
        }
    }
}

void Expander::expandInto(pugi::xml_node target) {
    for (const pugi::xml_node root : _sources.roots()) {
        for (const pugi::xml_node node : root) {
            if (isNamed(node, "let") || isNamed(node, "template") || isNamed(node, "import")) continue;
            // Each top-level node starts with no local variables, so none pass from one to the
            // next.
            Scope scope;
            expand(node, scope, target);
        }
    }
}

// The scope is a copy: a variable set by a let reaches the siblings after it and their children,
// but not the level above.
void Expander::expandChildren(pugi::xml_node parent, Scope scope, pugi::xml_node target) {
    // Nested plain elements count towards the 100 levels just as calls do.
    if (++_nDepth > kMaxDepth) throw std::runtime_error("a template calls itself without end");
    for (const pugi::xml_node child : parent) expand(child, scope, target);
    --_nDepth;
}

void Expander::expand(pugi::xml_node node, Scope& scope, pugi::xml_node target) {
    try {
        if (node.type() != pugi::node_element) {
            target.append_child(pugi::node_pcdata).set_value(fill(node.value(), scope).c_str());
            return;
        }
        // Without a condition the node counts as "1". Only empty text and exactly "0" drop it;
        // "0.0" or "false" would keep it.
        const std::string condition = fill(node.attribute("if").as_string("1"), scope);
        if (!condition.empty() && condition != "0") expandElement(node, scope, target);
    } catch (const PlacedError&) {
        // The innermost expand() has already named the place, and passing the error on keeps outer
        // levels from adding theirs. This handler must stand first, since PlacedError is a
        // runtime_error too.
        throw;
    } catch (const std::runtime_error& error) {
        throw PlacedError(fmt::format("{}: {}", _sources.placeOf(node), error.what()));
    }
}

void Expander::expandElement(pugi::xml_node node, Scope& scope, pugi::xml_node target) {
    if (isNamed(node, "let")) {
        for (const pugi::xml_attribute variable : node.attributes()) {
            // Filled at once and in order, so a later attribute of the same let can use an earlier
            // one.
            scope.variables[variable.name()] = fill(variable.value(), scope);
        }
    } else if (isNamed(node, "for")) {
        unroll(node, scope, target);
    } else if (isNamed(node, "content")) {
        if (!scope.caller) throw std::runtime_error("<content/> belongs in a template");
        // The caller wrote this content, so it is filled with the caller's variables and not the
        // template's.
        expandChildren(scope.caller, *scope.callerScope, target);
    } else if (const auto definition = _tTemplates.find(node.name()); definition != _tTemplates.end()) {
        call(definition->second, node, scope, target);
    } else {
        pugi::xml_node copy = target.append_child(node.name());
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (isCondition(attribute)) continue;
            copy.append_attribute(attribute.name()) = fill(attribute.value(), scope).c_str();
        }
        expandChildren(node, scope, copy);
    }
}

// The scope is a copy, so the loop's variables end with the loop.
void Expander::unroll(pugi::xml_node loop, Scope scope, pugi::xml_node target) {
    std::map<std::string, std::vector<std::string>> lists;
    for (const pugi::xml_attribute list : loop.attributes()) {
        if (!isCondition(list)) lists[list.name()] = splitList(fill(list.value(), scope));
    }
    if (lists.empty()) throw std::runtime_error("<for> needs a list");
    const std::size_t count = lists.begin()->second.size();
    for (const auto& [name, values] : lists) {
        if (values.size() != count) throw std::runtime_error("the lists of a <for> differ in length");
    }
    // The lists advance together: with two lists of three values, the second round has index 1 and
    // the second value of each.
    for (std::size_t index = 0; index < count; ++index) {
        // Set before the lists, so a list that is itself named index takes its place.
        scope.variables["index"] = std::to_string(index);
        for (const auto& [name, values] : lists) scope.variables[name] = values[index];
        expandChildren(loop, scope, target);
    }
}

void Expander::call(pugi::xml_node definition, pugi::xml_node caller, const Scope& scope,
                    pugi::xml_node target) {
    Attributes given;
    for (const pugi::xml_attribute attribute : caller.attributes()) {
        // Arguments are filled in the caller's scope, before the template's own exists.
        if (!isCondition(attribute)) given[attribute.name()] = fill(attribute.value(), scope);
    }
    // Holds the caller's scope by pointer, which stays good because the expansion ends before this
    // call does.
    Scope inner{.caller = caller, .callerScope = &scope};
    for (const pugi::xml_attribute parameter : definition.attributes()) {
        if (parameter == definition.attribute("id")) continue;
        const auto argument = given.extract(parameter.name());
        // A default is filled from the parameters handled so far, so it can use those listed
        // before it. Arguments left in given go to wrap().
        inner.variables[parameter.name()] = argument ? argument.mapped() : fill(parameter.value(), inner);
    }
    expandChildren(definition, std::move(inner), wrap(target, std::move(given)));
}

std::string Expander::fill(const char* text, const Scope& scope, int depth) const {
    // Stops globals that lead back to themselves, such as a using b and b using a.
    if (depth > kMaxDepth) throw std::runtime_error(fmt::format("'{}' is defined by itself", text));
    return interpolate(text, [&](const std::string& name) -> std::optional<std::string> {
        // Locals come first, so a parameter can hide a global of the same name. Their values were
        // filled when set and are returned as they are.
        if (const auto local = scope.variables.find(name); local != scope.variables.end())
            return local->second;
        // Globals are filled when used, so that a kit's derived colours follow the palette of each set.
        const auto global = _tGlobals.find(name);
        if (global == _tGlobals.end()) return std::nullopt;
        // The empty scope lets a global see other globals only, never the variables at the place
        // of use.
        return fill(global->second.c_str(), {}, depth + 1);
    });
}

}  // namespace sheet_packer
