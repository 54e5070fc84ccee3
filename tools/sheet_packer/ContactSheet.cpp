/*
 * Lays frames out in rows on one page of fixed width, each with its name beneath, and writes the
 * page as a PNG. Frames are sorted by drawn height, then arrange() gives each a box, and the last
 * box decides the page's height before anything is drawn. Both arranging and drawing go by
 * scaleOf(), so the space set aside matches the picture.
 */
#include "sheet_packer/ContactSheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>

#include "sheet_packer/Packing.h"
#include "sheet_packer/Picture.h"

namespace sheet_packer {
namespace {

constexpr int kPageWidth = 1500;
constexpr int kGap = 12;
constexpr double kLongestSide = 720;
constexpr int kLabelSize = 11;
constexpr int kLabelLetterWidth = 6;

double scaleOf(const Frame& frame) {
    // Never enlarges: 1440 by 300 gives 0.5, while 300 by 200 stays at 1.
    return std::min(1.0, kLongestSide / std::max(frame.width, frame.height));
}

/// Rows of boxes, each wide enough for its frame and its label. The frames come tallest first.
std::vector<Box> arrange(const std::vector<Frame>& frames) {
    std::vector<Box> boxes;
    Box row{kGap, kGap};
    for (const Frame& frame : frames) {
        // The label's width is an estimate of 6 per letter: a frame 20 wide with a name of 10
        // letters takes 60.
        const int width = std::max<int>(frame.width * scaleOf(frame), frame.name.size() * kLabelLetterWidth);
        const int height = frame.height * scaleOf(frame) + kLabelSize + kGap;
        // At x = 1000 a width of 600 would reach 1600, past 1500, so a new row starts below the
        // current one.
        if (row.x + width > kPageWidth) row = {kGap, row.y + row.height};
        row.height = std::max(row.height, height);
        // With the tallest first, a row's first frame settles its height. Each box carries that
        // height, so the last box also marks the bottom of the page.
        boxes.push_back({row.x, row.y, width, row.height});
        row.x += width + kGap;
    }
    return boxes;
}

void drawLabelled(cairo_t* context, const Frame& frame, const Box& box) {
    cairo_save(context);
    cairo_translate(context, box.x, box.y);
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_move_to(context, 0, frame.height * scaleOf(frame) + kLabelSize);
    cairo_show_text(context, frame.name.c_str());
    // Showing text leaves a current point behind, which should not carry over into the clip's
    // path.
    cairo_new_path(context);
    cairo_scale(context, scaleOf(frame), scaleOf(frame));
    cairo_rectangle(context, 0, 0, frame.width, frame.height);
    // Keeps the drawing within the frame's own size. The faint white makes that size visible where
    // the frame is transparent, and cairo_restore() lifts the clip again.
    cairo_clip(context);
    cairo_set_source_rgba(context, 1, 1, 1, 0.08);
    cairo_paint(context);
    drawFrame(context, frame);
    cairo_restore(context);
}

}  // namespace

void saveContactSheet(std::vector<Frame> frames, const std::filesystem::path& file) {
    // The page's height is read from the last box, so there has to be one.
    if (frames.empty()) throw std::runtime_error("there is no frame to show");
    std::ranges::stable_sort(frames, std::greater(),
                             [](const Frame& frame) { return frame.height * scaleOf(frame); });
    const std::vector<Box> boxes = arrange(frames);
    const std::shared_ptr<cairo_surface_t> page(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPageWidth, boxes.back().y + boxes.back().height),
        cairo_surface_destroy);
    const std::shared_ptr<cairo_t> context(cairo_create(page.get()), cairo_destroy);
    cairo_set_source_rgb(context.get(), 0.36, 0.47, 0.58);
    cairo_paint(context.get());
    cairo_set_font_size(context.get(), kLabelSize);
    for (std::size_t i = 0; i < frames.size(); ++i) drawLabelled(context.get(), frames[i], boxes[i]);
    if (cairo_surface_write_to_png(page.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
    }
}

}  // namespace sheet_packer
