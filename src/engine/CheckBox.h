#pragma once

#include "engine/Widget.h"

namespace engine {

/// A switch with one frame for on and one for off. A click turns it over.
class CheckBox : public Widget {
public:
    CheckBox() { setTouchEnabled(true); }

    /// Does not call the handler.
    void setSelected(bool selected);
    void onChange(std::function<void(bool selected)> handler) { _funcChanged = std::move(handler); }

    void configure(Attributes& attributes) override;

protected:
    void notify(TouchEvent event) override;

private:
    std::function<void(bool)> _funcChanged;
    std::string _strOnFrame;
    std::string _strOffFrame;
    bool _bSelected = false;
};

}  // namespace engine
