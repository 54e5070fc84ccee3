#pragma once

#include <memory>
#include <string>

#include "core/Definitions.h"
#include "core/ResManager.h"
#include "core/StateMachine.h"
#include "engine/VisibleRect.h"
#include "screen/Csb.h"

namespace glyphora {

using cst::VisibleRect;
using engine::Color;
using engine::Ease;
using engine::Handle;
using engine::Rect;
using engine::Size;
using engine::Vec2;
namespace act = engine::act;

/// The base of everything that the game puts on its scene. The constructor takes the element's arguments;
/// `create` then runs the `init...` steps in their order, before the element is added to a parent.
/// An override of `update` or `onExit` calls its base.
class Node : public engine::Node {
public:
    /// A touch on a row of a list that moves further than this is a drag, not a tap.
    static constexpr float _fTouchMoveDisMax = 15;

    /// Runs the creation steps. `create` calls it.
    void dispose();
    /// Once a frame: by `UIManager` for a listed screen, by its owner for any other element.
    virtual void update(float dt) { _pStateMachineGroup.procAllStateMachines(dt); }

protected:
    explicit Node(std::string name) { setName(std::move(name)); }

    /// Elements take no touches unless this, or their base, enables them.
    virtual void initTouchEvent() {}
    virtual void initData() {}
    virtual void initCsb() {}
    /// Puts the element and its view in their places.
    virtual void initCsbInterface() {}
    virtual void initView() {}
    virtual void initContrl() {}
    virtual void onFrameEvent(FrameEventFlags) {}

    void onExit() override;

    /// Loads the layout named after the element, and has its frame events sent to `onFrameEvent`.
    engine::View& loadView();

    /// The set of sheets that is held while the element is on the scene.
    std::string _strPicName;
    std::unique_ptr<Csb> _pCsb;
    StateMachineGroup _pStateMachineGroup;

private:
    SheetSet _sheets;
};

/// Makes an element, ready to be added to a parent.
template <class Element, class... Args>
std::unique_ptr<Element> create(Args&&... args) {
    auto element = std::make_unique<Element>(std::forward<Args>(args)...);
    element->dispose();
    return element;
}

/// A `Node`, `Layer` or `Dialog` with a view. For the name N it loads the sheets NViewRes, if there are any,
/// and the layout NView, whose children `view()` holds by name.
template <class Base, class Binding = Csb>
class WithView : public Base {
protected:
    explicit WithView(const std::string& name) : Base(name) { this->_strPicName = name + "ViewRes"; }

    Binding& view() const { return static_cast<Binding&>(*this->_pCsb); }
    void initCsb() override { this->_pCsb = std::make_unique<Binding>(this->loadView()); }
};

}  // namespace glyphora
