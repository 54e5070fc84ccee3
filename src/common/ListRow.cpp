/*
 * Makes a row yield to drags, then attaches a listener that keeps the action, runs it when a touch
 * ends and clicks afterwards.
 */
#include "common/ListRow.h"

#include "core/AudioManager.h"
#include "screen/Node.h"

namespace glyphora {

void onRowTap(engine::Widget& face, std::function<void()> action) {
    using engine::TouchEvent;
    face.yieldToDrags(Node::_fTouchMoveDisMax);
    face.addTouchEventListener([action = std::move(action)](TouchEvent event) {
        if (event == TouchEvent::kEnded) action();
        if (event == TouchEvent::kEnded || event == TouchEvent::kCanceled) playEffect(strSoundButton1);
    });
}

}  // namespace glyphora
