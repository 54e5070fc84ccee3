/*
 * Keeps a two-state switch in step with its picture: the layout and finished touches both set the
 * state through setSelected, and a touch then goes on to call the handler.
 */
#include "engine/CheckBox.h"

#include "engine/Attributes.h"

namespace engine {

void CheckBox::setSelected(bool selected) {
    _bSelected = selected;
    // An empty frame name leaves the picture as it is.
    if (const std::string& frame = selected ? _strOnFrame : _strOffFrame; !frame.empty())
        setSpriteFrame(frame);
}

void CheckBox::configure(Attributes& attributes) {
    Widget::configure(attributes);
    _strOnFrame = attributes.text("on").value_or("");
    _strOffFrame = attributes.text("off").value_or("");
    setSelected(attributes.flag("selected").value_or(false));
}

void CheckBox::notify(TouchEvent event) {
    Widget::notify(event);
    if (event != TouchEvent::kEnded) return;
    setSelected(!_bSelected);
    if (_funcChanged) _funcChanged(_bSelected);
}

}  // namespace engine
