/*
 * Turns the text of timeline events into flags, plays layouts that remove themselves, and supplies
 * hidden nodes for children that a layout lacks.
 */
#include "screen/Csb.h"

#include "core/LiteralValue.h"
#include "platform/Diagnostics.h"
#include "platform/Services.h"

namespace glyphora {

void setFrameEventHandler(engine::View& view, std::function<void(FrameEventFlags)> handler) {
    view.setFrameEventCallback([handler = std::move(handler)](const std::string& text) {
        const std::optional<LiteralValue> flags = transformStrToTable(text);
        if (!flags || !flags->isTable()) return;
        handler({(*flags)["start"].isTrue(), (*flags)["sound"].isTrue(), (*flags)["finish"].isTrue()});
    });
}

// The view stays until an event with `finish` arrives, so the animation needs one. The returned
// reference must not be used after that.
engine::View& playOneShot(engine::Node& parent, const std::string& name, const std::string& animation,
                          engine::Vec2 position, int z) {
    engine::View& view = parent.addChild(engine::View::load(name), z);
    view.setPosition(position);
    view.play(animation);
    setFrameEventHandler(view, [&view](FrameEventFlags flags) {
        if (flags.finish) view.removeFromParent();
    });
    return view;
}

engine::Node& Csb::Lookup::addStandIn() const {
    platform::services().diagnostics.missing("child", view.getName() + "/" + std::string(path));
    // The caller adds the node of the wanted type under this one, so hiding the parent hides both.
    engine::Node& hidden = view.add<engine::Node>();
    hidden.setVisible(false);
    return hidden;
}

}  // namespace glyphora
