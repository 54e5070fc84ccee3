#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sheet_packer {

/// One named picture of a set, as a plain SVG document that needs nothing else.
struct Frame {
    std::string name;
    int width = 0;
    int height = 0;
    /// The nine-slice borders as "left top right bottom", or empty.
    std::string slice;
    std::string svg;
};

/// The frames of the set in `folder`, by name. Throws with a message that says where a fault is.
std::vector<Frame> loadFrames(const std::filesystem::path& folder, const std::filesystem::path& shared);

}  // namespace sheet_packer
