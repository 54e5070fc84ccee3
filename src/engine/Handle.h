#pragma once

#include <cassert>
#include <memory>

namespace engine {

/// What a node shares with the handles to it.
struct Life {
    bool removed = false;
    bool destroyed = false;
};

/// A weak reference to a node. It turns false the moment the node, or a node above it, is removed. The
/// node itself lasts to the end of that frame, so a callback that removes it may still finish its work.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* node) : _pNode(node), _pLife(node ? node->life() : nullptr) {}
    Handle(T& node) : Handle(&node) {}
    /// For an interface that the node `owner` implements, or a part of it.
    template <class Owner>
    Handle(T& part, const Owner& owner) : _pNode(&part), _pLife(owner.life()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : _pNode(other.get()), _pLife(other._pLife) {}

    explicit operator bool() const { return get() != nullptr; }
    /// Null once the node is removed.
    T* get() const { return _pLife && !_pLife->removed ? _pNode : nullptr; }

    T* operator->() const {
        assert(_pLife && !_pLife->destroyed && "used a handle whose node is gone");
        return _pNode;
    }
    T& operator*() const { return *operator->(); }

private:
    template <class>
    friend class Handle;

    T* _pNode = nullptr;
    std::shared_ptr<const Life> _pLife;
};

}  // namespace engine
