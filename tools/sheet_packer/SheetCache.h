#pragma once

#include "sheet_packer/Frames.h"

namespace sheet_packer {

/// Finished sheets kept by their content, so that a second checkout or a clean build does not draw them
/// again. It only ever saves time: a folder that cannot be read or written is passed over in silence.
class SheetCache {
public:
    /// The place in `folder` of the sheet of these frames.
    SheetCache(const std::filesystem::path& folder, const std::vector<Frame>& frames,
               const std::string& prefix);

    static std::filesystem::path userFolder();

    /// Copies the kept sheet to `file` and its picture; false when there is none.
    bool restore(const std::filesystem::path& file) const;

    /// Keeps the sheet at `file`, and drops those that were made long ago.
    void keep(const std::filesystem::path& file) const;

private:
    std::filesystem::path _entry;
};

}  // namespace sheet_packer
