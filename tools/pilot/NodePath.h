#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/Geometry.h"

namespace engine {
class Node;
}

namespace pilot {

/// The pilot was asked for something that it cannot do.
class PilotError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The node at a path such as "DesktopUILayer/Button_hint": each name is a descendant, at any depth, of the
/// one before. "Name[2]" is the second match in tree order; without an index it is the first that is visible,
/// else the first. Null when there is none.
engine::Node* findNode(const std::string& path);
/// The same, and throws when there is none.
engine::Node& nodeAt(const std::string& path);

struct NodeInfo {
    bool visible = false;  ///< With all its parents.
    bool enabled = false;
    std::optional<std::string> text;  ///< Of a button, its title.
    std::optional<std::string> frame;
    platform::Rect box;
};

NodeInfo describe(const engine::Node& node);

}  // namespace pilot
