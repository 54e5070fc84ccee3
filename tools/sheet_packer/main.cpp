/*
 * Loads the frames of a set and either packs them, by way of the cache, or draws them with labels.
 * Errors travel as exceptions up to main, which prints them and returns 1, while a wrong call
 * prints the usage and returns 2.
 */
#include <fmt/core.h>

#include "sheet_packer/ContactSheet.h"
#include "sheet_packer/Sheet.h"
#include "sheet_packer/SheetCache.h"

namespace {

namespace fs = std::filesystem;
using namespace sheet_packer;

constexpr const char* kUsage =
    "usage: sheet_packer pack FOLDER FILE [PREFIX]    draws a set into the property list FILE and a PNG "
    "beside it\n"
    "       sheet_packer show FOLDER FILE.png [TEXT]  draws its frames (those with TEXT in their name) with "
    "labels\n";

fs::path sharedFolderAbove(const fs::path& set) {
    // The canonical path is absolute and free of links, so each parent is a real folder. For
    // /a/b/set this tries /a/b/set/shared, /a/b/shared and /a/shared, then stops at the root.
    for (fs::path folder = fs::canonical(set); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "shared")) return folder / "shared";
    }
    throw std::runtime_error(fmt::format("{}: there is no folder 'shared' above it", set.string()));
}

void packSet(const std::vector<Frame>& frames, const fs::path& file, const std::string& prefix) {
    const SheetCache cache(SheetCache::userFolder(), frames, prefix);
    if (cache.restore(file)) return;
    saveSheet(makeSheet(frames, prefix), file);
    // Comes after saveSheet because the cache copies the finished files from the disk.
    cache.keep(file);
}

void showSet(std::vector<Frame> frames, const fs::path& file, const std::string& text) {
    std::erase_if(frames, [&](const Frame& frame) { return frame.name.find(text) == std::string::npos; });
    saveContactSheet(std::move(frames), file);
}

}  // namespace

int main(int argc, char** argv) {
    // The count includes the program's own name, so 4 or 5 means a command with two or three
    // arguments.
    const std::string command = argc == 4 || argc == 5 ? argv[1] : "";
    if (command != "pack" && command != "show") {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    try {
        const std::vector<Frame> frames = loadFrames(argv[2], sharedFolderAbove(argv[2]));
        const std::string option = argc == 5 ? argv[4] : "";
        command == "pack" ? packSet(frames, argv[3], option) : showSet(frames, argv[3], option);
    } catch (const std::exception& error) {
        fmt::print(stderr, "sheet_packer: {}\n", error.what());
        return 1;
    }
}
