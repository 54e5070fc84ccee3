#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/View.h"

namespace glyphora {

/// What a frame event of a timeline says.
struct FrameEventFlags {
    bool start = false;
    bool sound = false;
    bool finish = false;
};

/// Has `handler` called with the flags of each of the view's frame events.
void setFrameEventHandler(engine::View& view, std::function<void(FrameEventFlags)> handler);

/// Adds the layout `name` to `parent`, plays `animation` once and takes the view away at its finish event.
engine::View& playOneShot(engine::Node& parent, const std::string& name, const std::string& animation,
                          engine::Vec2 position, int z = 0);

/// The base of the view bindings, which name the children of a layout that a screen works with:
///
///     struct AlertDialogViewCsb : Csb {
///         using Csb::Csb;
///         Handle<engine::Text> Text_content = child("Text_content");
///     };
class Csb {
    struct Lookup {
        engine::View& view;
        std::string_view path;

        /// A layout that lacks the child is reported, and gets a hidden stand-in so that the screen still
        /// works.
        template <class T>
        operator engine::Handle<T>() const {
            if (auto* found = dynamic_cast<T*>(view.find(path))) return found;
            return addStandIn().template add<T>();
        }
        engine::Node& addStandIn() const;
    };

public:
    explicit Csb(engine::View& view) : _pNode(view) {}
    virtual ~Csb() = default;

    /// Converts to a handle to the descendant at `path`.
    Lookup child(std::string_view path) const { return {*_pNode, path}; }

    void play(const std::string& animation, bool loop = false) { _pNode->play(animation, loop); }
    /// Whether this is the animation last played.
    bool isPlaying(std::string_view animation) const { return _pNode->getCurrentAnimation() == animation; }

    /// The layout's root, which carries the timeline.
    const engine::Handle<engine::View> _pNode;
};

}  // namespace glyphora
