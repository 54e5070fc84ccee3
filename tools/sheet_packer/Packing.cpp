/*
 * Places rectangles on a sheet by trying a series of widths and keeping the result with the
 * smallest area. For one width, the boxes go in from tallest to shortest, each at the highest free
 * place along a skyline that is then raised over it. The skyline keeps a step at x = 0 throughout,
 * which the lookups depend on.
 */
#include "sheet_packer/Packing.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace sheet_packer {
namespace {

// Candidate widths lie this many pixels apart; a smaller step means more complete packing runs.
constexpr int kWidthStep = 32;

/// The edge of what has been placed: from each x on, the first free y.
using Skyline = std::map<int, int>;

/// Moves the box to the highest place that is free for it.
void settle(Box& box, const Skyline& skyline, int sheetWidth) {
    box.y = std::numeric_limits<int>::max();
    // Only the starts of steps are tried as left edges. With steps at 0 (y 50) and 10 (y 20), a
    // box 15 wide on a sheet of 30 would rest at 50 on the left, so it goes to x 10, y 20. Equal
    // heights keep the leftmost place.
    for (auto start = skyline.begin(); start != skyline.end() && start->first + box.width <= sheetWidth;
         ++start) {
        int y = 0;
        for (auto step = start; step != skyline.end() && step->first < start->first + box.width; ++step) {
            y = std::max(y, step->second);
        }
        if (y < box.y) box = {start->first, y, box.width, box.height};
    }
}

void occupy(Skyline& skyline, const Box& box) {
    const int right = box.x + box.width;
    // The height beyond the right edge must be read before the steps under the box are erased, as
    // the step that covers it may be among them.
    const int yAtRight = std::prev(skyline.upper_bound(right))->second;
    skyline.erase(skyline.lower_bound(box.x), skyline.lower_bound(right));
    skyline[box.x] = box.y + box.height;
    skyline[right] = yAtRight;
}

Packing packAtWidth(const std::vector<Box>& boxes, const std::vector<std::size_t>& order, int sheetWidth) {
    Packing packing{.boxes = boxes};
    Skyline skyline = {{0, 0}};
    for (const std::size_t index : order) {
        Box& box = packing.boxes[index];
        settle(box, skyline, sheetWidth);
        occupy(skyline, box);
        packing.width = std::max(packing.width, box.x + box.width);
        packing.height = std::max(packing.height, box.y + box.height);
    }
    return packing;
}

}  // namespace

Packing pack(const std::vector<Box>& boxes) {
    std::vector<std::size_t> tallestFirst(boxes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // The sort is stable, so boxes of equal height keep their given order and the layout is
    // repeatable.
    std::ranges::stable_sort(tallestFirst, std::greater(), [&](std::size_t i) { return boxes[i].height; });
    int widest = 1;
    for (const Box& box : boxes) widest = std::max(widest, box.width);

    std::optional<Packing> best;
    // No width below the widest box is tried, so settle can always fall back on x = 0.
    for (int width = kMaxSheetSide; width >= widest; width -= kWidthStep) {
        Packing packing = packAtWidth(boxes, tallestFirst, width);
        if (packing.height > kMaxSheetSide) break;
        // The area uses the extent actually reached, not the width tried, and a tie goes to the
        // narrower attempt.
        if (!best || packing.width * packing.height <= best->width * best->height) best = std::move(packing);
    }
    if (!best)
        throw std::runtime_error(
            fmt::format("the frames do not fit on a sheet of {0} by {0}", kMaxSheetSide));
    return *best;
}

}  // namespace sheet_packer
