#include "pilot/NodePath.h"

#include <algorithm>

#include "core/Text.h"
#include "engine/Button.h"
#include "engine/Director.h"

namespace pilot {
namespace {

using Nodes = std::vector<engine::Node*>;

void collect(const engine::Node& parent, const std::string& name, Nodes& matches) {
    for (const auto& child : parent.getChildren()) {
        const bool known = std::find(matches.begin(), matches.end(), child.get()) != matches.end();
        if (child->getName() == name && !known) matches.push_back(child.get());
        collect(*child, name, matches);
    }
}

Nodes matchesBelow(const Nodes& parents, const std::string& step) {
    const std::size_t bracket = step.find('[');
    Nodes matches;
    for (const engine::Node* parent : parents) collect(*parent, step.substr(0, bracket), matches);
    if (bracket == std::string::npos) return matches;

    const auto index = glyphora::parseNumber(step.substr(bracket + 1, step.size() - bracket - 2));
    if (!index || step.back() != ']') throw PilotError("malformed index in " + step);
    return *index >= 1 && *index <= std::ssize(matches) ? Nodes{matches[*index - 1]} : Nodes{};
}

}  // namespace

engine::Node* findNode(const std::string& path) {
    Nodes nodes{&engine::Director::getInstance().getScene()};
    for (const std::string& step : glyphora::split(path, '/'))
        nodes = step.empty() ? Nodes{} : matchesBelow(nodes, step);
    const auto shown =
        std::find_if(nodes.begin(), nodes.end(), [](const engine::Node* node) { return node->isShown(); });
    if (shown != nodes.end()) return *shown;
    return nodes.empty() ? nullptr : nodes.front();
}

engine::Node& nodeAt(const std::string& path) {
    if (engine::Node* node = findNode(path)) return *node;
    throw PilotError("no node at " + path);
}

NodeInfo describe(const engine::Node& node) {
    NodeInfo info{.visible = node.isShown(), .enabled = true, .box = node.getWorldBox()};
    if (const auto* widget = dynamic_cast<const engine::Widget*>(&node)) info.enabled = widget->isEnabled();
    if (const auto* text = dynamic_cast<const engine::Text*>(&node)) info.text = text->getString();
    if (const auto* button = dynamic_cast<const engine::Button*>(&node)) info.text = button->getTitleText();
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
        sprite && sprite->getSpriteFrame().texture) {
        info.frame = sprite->getSpriteFrame().name;
    }
    return info;
}

}  // namespace pilot
