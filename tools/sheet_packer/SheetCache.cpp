/*
 * Finds finished sheets by the SHA-256 of what they are drawn from, so that equal frames lead to
 * the same entry. The constructor works out the entry's path, and restoring and keeping are one
 * and the same copy of two files in opposite directions.
 */
#include "sheet_packer/SheetCache.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <unistd.h>

#include "sheet_packer/Sheet.h"

namespace sheet_packer {
namespace fs = std::filesystem;
namespace {

/// Raise this when the same frames come to a different sheet.
constexpr int kFormatVersion = 1;
constexpr std::chrono::days kLifetime{14};

/// Builds that run side by side must never see half a file.
bool copyAtomically(const fs::path& from, const fs::path& to) {
    // The process id keeps parallel builds out of each other's partial file, and its place beside
    // the target lets the rename swap it in at once.
    const fs::path partial = fmt::format("{}.{}", to.string(), getpid());
    std::error_code error, ignored;
    fs::copy_file(from, partial, fs::copy_options::overwrite_existing, error);
    if (!error) fs::rename(partial, to, error);
    fs::remove(partial, ignored);
    return !error;
}

bool copySheet(const fs::path& from, const fs::path& to) {
    // The picture goes first, so the property list is only put in place once its picture is there.
    return copyAtomically(pictureFileOf(from), pictureFileOf(to)) && copyAtomically(from, to);
}

}  // namespace

SheetCache::SheetCache(const fs::path& folder, const std::vector<Frame>& frames, const std::string& prefix) {
    // The librsvg version counts too, since another release may draw the same SVG differently.
    std::string content = fmt::format("{} {} {}\n", kFormatVersion, LIBRSVG_VERSION, prefix);
    for (const Frame& frame : frames)
        content += fmt::format("{}\n{}\n{}\n", frame.name, frame.slice, frame.svg);
    g_autofree gchar* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA256, content.c_str(), -1);
    _entry = folder / fmt::format("{}.plist", digest);
}

fs::path SheetCache::userFolder() {
    return fs::path(g_get_user_cache_dir()) / "glyphora" / "sheets";
}

bool SheetCache::restore(const fs::path& file) const {
    return copySheet(_entry, file);
}

void SheetCache::keep(const fs::path& file) const {
    std::error_code ignored;
    fs::create_directories(_entry.parent_path(), ignored);
    const auto oldest = fs::file_time_type::clock::now() - kLifetime;
    for (const fs::directory_entry& kept : fs::directory_iterator(_entry.parent_path(), ignored)) {
        // On failure last_write_time gives the earliest time there is, which would pass for old,
        // hence the second test.
        if (kept.last_write_time(ignored) < oldest && !ignored) fs::remove(kept, ignored);
    }
    copySheet(file, _entry);
}

}  // namespace sheet_packer
