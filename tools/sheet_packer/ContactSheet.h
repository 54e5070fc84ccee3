#pragma once

#include "sheet_packer/Frames.h"

namespace sheet_packer {

/// Writes a PNG for people to look at: the frames in rows with their names, the large ones scaled down.
void saveContactSheet(std::vector<Frame> frames, const std::filesystem::path& file);

}  // namespace sheet_packer
