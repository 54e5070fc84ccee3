#pragma once

#include <cassert>

namespace platform {

/// Makes an object reachable through `getInstance()` for as long as it lives. It does not own the object:
/// the application does, so that destroying one application and making another is a restart.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInstance() {
        assert(_pInstance && "asked for a manager that the running application does not hold");
        return static_cast<T&>(*_pInstance);
    }
    static bool hasInstance() { return _pInstance != nullptr; }

protected:
    Singleton() {
        assert(!_pInstance && "only one application runs at a time");
        _pInstance = this;
    }
    ~Singleton() { _pInstance = nullptr; }

private:
    static inline Singleton* _pInstance = nullptr;
};

}  // namespace platform
