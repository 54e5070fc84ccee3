#pragma once

#include <cstddef>
#include <memory>

namespace host {

/// Room on the heap that is made ready for the next large allocation. A software renderer keeps its textures
/// there, and the first touch of a sheet's pages can take longer than a frame. So the room is taken,
/// touched on another thread, and given back just before the texture is made.
class HeapRoom {
public:
    explicit HeapRoom(std::size_t bytes);

    void touch();

private:
    std::size_t _nBytes;
    std::unique_ptr<char[]> _pBytes;
};

}  // namespace host
