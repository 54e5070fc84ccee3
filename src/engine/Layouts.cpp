/*
 * Turns layout elements into a tree of nodes below a new `View`. Nodes and their loops are made
 * first and animations second, because tracks look nodes up by path and need the whole tree.
 * Parsed elements are kept by file name but nodes are not, so each call gives a view of its own.
 */
#include "engine/Layouts.h"

#include <sstream>

#include "engine/Attributes.h"
#include "engine/Button.h"
#include "engine/CheckBox.h"
#include "engine/ColorLayer.h"
#include "engine/Files.h"
#include "engine/LoadingBar.h"
#include "engine/Mask.h"
#include "engine/PageView.h"
#include "engine/Particles.h"
#include "engine/RadialProgress.h"
#include "engine/Skeleton.h"
#include "engine/TextField.h"
#include "engine/View.h"
#include "engine/VisibleRect.h"
#include "engine/WebView.h"

namespace engine {
namespace {

template <class T>
std::unique_ptr<Node> make() {
    return std::make_unique<T>();
}

// `addChildren` handles `loop`, and `animation` directly below the root, before it looks here. Any
// other tag missing from the table ends in `fail`, a nested `animation` included.
constexpr std::pair<std::string_view, std::unique_ptr<Node> (*)()> kNodeKinds[] = {
    {"node", make<Node>},           {"sprite", make<Sprite>},
    {"color", make<ColorLayer>},    {"image", make<Widget>},
    {"panel", make<Widget>},        {"text", make<Text>},
    {"button", make<Button>},       {"checkbox", make<CheckBox>},
    {"bar", make<LoadingBar>},      {"radial", make<RadialProgress>},
    {"mask", make<Mask>},           {"holes", make<Holes>},
    {"particles", make<Particles>}, {"skeleton", make<Skeleton>},
    {"scroll", make<ScrollView>},   {"pages", make<PageView>},
    {"field", make<TextField>},     {"web", make<WebView>},
};

std::unique_ptr<Node> makeNode(const Element& element) {
    for (const auto& [tag, maker] : kNodeKinds) {
        if (tag == element.tag) return maker();
    }
    element.fail("there is no kind of node named <" + element.tag + ">");
}

/// `at` counts from the parent's middle, or from the side that `from` names. The sides of a parent without a
/// size are those of the screen, as if the parent stood in its middle.
Vec2 placeIn(const Node& parent, Attributes& attributes) {
    const Size size = parent.getContentSize();
    const Size reach = size == Size{} ? cst::VisibleRect::size() : size;
    // In a parent of 200 by 100, `from` (0, 0.5) and `at` (10, 0) give (100, 50) + (-100, 0) +
    // (10, 0) = (10, 50). Without `from` the offset counts from the middle.
    const Vec2 side = attributes.point("from").value_or(Vec2{0.5f, 0.5f});
    return size.middle() + Vec2{(side.x - 0.5f) * reach.width, (side.y - 0.5f) * reach.height} +
           attributes.point("at").value_or(Vec2{});
}

void addLoop(View& view, Node& node, const Element& element) {
    Attributes attributes(element);
    Animation loop;
    loop.addChannels(node, attributes);
    // Read after the channels are added, so a given length replaces whatever length they left. An
    // animation's length attribute, in contrast, can only extend it.
    loop.length = attributes.number("length").value_or(loop.length);
    view.addLoop(std::move(loop), attributes.number("phase").value_or(0));
    attributes.expectAllRead();
}

void addChildren(View& view, Node& parent, const Element& element) {
    for (const Element& child : element.children) {
        // Left for the second pass in `buildView`.
        if (child.tag == "animation" && &parent == &view) continue;
        if (child.tag == "loop") {
            // A loop moves the node whose element encloses it; at the top level that is the view
            // itself.
            addLoop(view, parent, child);
            continue;
        }
        Attributes attributes(child);
        std::unique_ptr<Node> node = makeNode(child);
        node->configure(attributes);
        node->setPosition(placeIn(parent.contentHolder(), attributes));
        const auto z = static_cast<int>(attributes.number("z").value_or(0));
        attributes.expectAllRead();
        // The node is already owned by its parent when its own children are built. They are placed
        // in, and added to, its content holder, which may be a different node.
        addChildren(view, parent.contentHolder().addChild(std::move(node), z), child);
    }
}

void addTrack(Animation& animation, View& view, Attributes& attributes) {
    float delay = attributes.number("delay").value_or(0);
    const float stagger = attributes.number("stagger").value_or(0);
    std::istringstream paths(attributes.text("node").value_or(""));
    // Each further path starts one stagger later: delay 0.2 and stagger 0.1 over "A B C" give 0.2,
    // 0.3 and 0.4. Paths are split at white space, so a name containing a space cannot be reached.
    for (std::string path; paths >> path; delay += stagger) {
        Node* node = view.find(path);
        if (!node) attributes.fail("no node is named " + path);
        animation.addChannels(*node, attributes, delay);
    }
}

void addAnimation(View& view, const Element& element) {
    Animation animation;
    for (const Element& child : element.children) {
        Attributes attributes(child);
        if (child.tag == "track") {
            addTrack(animation, view, attributes);
        } else if (child.tag == "event") {
            animation.addEvent({attributes.number("at").value_or(0), attributes.text("text").value_or("")});
        } else {
            child.fail("an animation holds only <track> and <event>");
        }
        attributes.expectAllRead();
    }
    Attributes attributes(element);
    // With tracks that last 1.2, a length of 1 leaves 1.2 and a length of 2 gives 2.
    animation.length = std::max(animation.length, attributes.number("length").value_or(0));
    std::istringstream names(attributes.text("name").value_or("main"));
    // One element can serve several names. The animation is passed without a move because the next
    // name needs it again.
    for (std::string name; names >> name;) view.addAnimation(name, animation);
    attributes.expectAllRead();
}

std::unique_ptr<View> buildView(const Element& layout) {
    auto view = std::make_unique<View>();
    addChildren(*view, *view, layout);
    for (const Element& child : layout.children) {
        if (child.tag == "animation") addAnimation(*view, child);
    }
    return view;
}

}  // namespace

std::unique_ptr<View> Layouts::build(const std::string& file) {
    if (const auto parsed = _tParsed.find(file); parsed != _tParsed.end()) return buildView(parsed->second);
    auto view = Files::getInstance().load(file, [&](const std::string& path, const std::string& content) {
        Element layout = parseLayout(path, content);
        // Building finds the faults that parsing cannot, so only a layout that builds is kept.
        std::unique_ptr<View> built = buildView(layout);
        // Stored under `file`, the key that the lookup above uses, and not under the `path` that
        // the loader hands in.
        _tParsed.emplace(file, std::move(layout));
        return built;
    });
    return view ? std::move(*view) : std::make_unique<View>();
}

}  // namespace engine
