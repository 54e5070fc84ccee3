#pragma once

#include "sheet_packer/Picture.h"

namespace sheet_packer {

/// The frames of a set drawn on one picture, and the property list that says where each one is.
struct Sheet {
    Picture picture;
    std::string plist;
};

/// `prefix` goes before each frame's name in the property list.
Sheet makeSheet(const std::vector<Frame>& frames, const std::string& prefix);

/// Writes the property list to `file`, and the picture beside it with the extension ".png".
void saveSheet(const Sheet& sheet, const std::filesystem::path& file);

std::filesystem::path pictureFileOf(std::filesystem::path file);

}  // namespace sheet_packer
