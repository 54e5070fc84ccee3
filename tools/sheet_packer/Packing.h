#pragma once

#include <vector>

namespace sheet_packer {

/// The longest side of a sheet: every phone's renderer takes a texture of this size.
inline constexpr int kMaxSheetSide = 4096;

/// A rectangle in pixels from the upper left.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Packing {
    int width = 0;
    int height = 0;
    /// In the order in which they were given.
    std::vector<Box> boxes;
};

/// Places the boxes without overlap on the smallest sheet that it finds. Throws when they do not fit on one.
Packing pack(const std::vector<Box>& boxes);

}  // namespace sheet_packer
