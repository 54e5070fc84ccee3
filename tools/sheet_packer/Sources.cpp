/*
 * Parses the SVG files of a set with pugixml, follows their imports and gathers the root elements
 * in order of strength. The files stay in a list because the collected nodes point into their
 * documents, and the text is kept to turn offsets into line numbers.
 */
#include "sheet_packer/Sources.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

namespace sheet_packer {
namespace fs = std::filesystem;
namespace {

template <class Listing>
std::vector<fs::path> svgFiles(Listing listing) {
    std::vector<fs::path> files;
    for (const fs::path& path : listing) {
        if (path.extension() == ".svg") files.push_back(path);
    }
    // Directories are listed in no fixed order, and the order of the roots matters.
    std::ranges::sort(files);
    return files;
}

}  // namespace

Sources::Sources(const fs::path& folder, const fs::path& shared) : _shared(shared) {
    for (const fs::path& path : svgFiles(fs::directory_iterator(shared))) _tRoots.push_back(read(path));
    // Held back until all are read, since read() adds imported kits to the roots at once and these
    // have to come before the set's own files.
    std::vector<pugi::xml_node> own;
    for (const fs::path& path : svgFiles(fs::recursive_directory_iterator(folder))) own.push_back(read(path));
    _tRoots.insert(_tRoots.end(), own.begin(), own.end());
}

pugi::xml_node Sources::read(const fs::path& path) {
    // A file is listed before its imports are followed, so kits that import each other end here
    // too.
    if (std::ranges::find(_tFiles, path, &File::path) != _tFiles.end()) return {};
    std::ifstream stream(path);
    if (!stream) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));

    File& file = _tFiles.emplace_back();
    file.path = path;
    file.text.assign(std::istreambuf_iterator<char>(stream), {});
    if (const auto parsed = file.document.load_string(file.text.c_str()); !parsed) {
        throw std::runtime_error(fmt::format("{}: {}", file.placeAt(parsed.offset), parsed.description()));
    }
    const pugi::xml_node root = file.document.document_element();
    for (const pugi::xml_node kit : root.children("import")) {
        _tRoots.push_back(read(_shared / kit.attribute("src").value()));
    }
    return root;
}

std::string Sources::placeOf(pugi::xml_node node) const {
    const auto file = std::ranges::find_if(_tFiles, [&](const File& f) { return f.document == node.root(); });
    return file->placeAt(node.offset_debug());
}

std::string Sources::File::placeAt(std::ptrdiff_t offset) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return fmt::format("{}:{}", path.string(), 1 + std::count(text.begin(), end, '\n'));
}

}  // namespace sheet_packer
