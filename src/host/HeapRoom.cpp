#include "host/HeapRoom.h"

#include <malloc.h>

#include <algorithm>

namespace host {
namespace {

/// The renderer pads its rows, and makes some small allocations first.
constexpr std::size_t kSlackBytes = 512 << 10;
constexpr int kLargestRoomBytes = 32 << 20;

}  // namespace

HeapRoom::HeapRoom(std::size_t bytes) : _nBytes(bytes + kSlackBytes) {
    // Left to itself, the heap hands a block of this size straight back to the system.
    mallopt(M_MMAP_THRESHOLD, kLargestRoomBytes);
    mallopt(M_TRIM_THRESHOLD, kLargestRoomBytes);
    _pBytes = std::make_unique_for_overwrite<char[]>(_nBytes);
}

void HeapRoom::touch() {
    std::fill_n(_pBytes.get(), _nBytes, 0);
}

}  // namespace host
