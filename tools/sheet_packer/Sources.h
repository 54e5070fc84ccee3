#pragma once

#include <filesystem>
#include <list>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace sheet_packer {

/// The parsed files that make one set, weakest first: the files directly in `shared`, the kits that are
/// imported, then the set's own. Throws when one cannot be read or is not well-formed.
class Sources {
public:
    Sources(const std::filesystem::path& folder, const std::filesystem::path& shared);

    /// The root element of every file.
    const std::vector<pugi::xml_node>& roots() const { return _tRoots; }

    /// "file:line" of a node of these files.
    std::string placeOf(pugi::xml_node node) const;

private:
    struct File {
        std::filesystem::path path;
        std::string text;
        pugi::xml_document document;

        std::string placeAt(std::ptrdiff_t offset) const;
    };

    /// Parses a file and what it imports. The imports join the roots at once; the file's root is returned,
    /// or an empty node when the file was read before.
    pugi::xml_node read(const std::filesystem::path& path);

    std::filesystem::path _shared;
    std::list<File> _tFiles;
    std::vector<pugi::xml_node> _tRoots;
};

}  // namespace sheet_packer
