#pragma once

#include <string>
#include <vector>

#include "level_maker/Levels.h"

namespace level_maker {

/// Writes levels as the game's data tables, one row a line. Throws when a file cannot be written.
class TableWriter {
public:
    explicit TableWriter(std::string folder) : _strFolder(std::move(folder)) {}

    /// `flag` is the library's: "EN".
    void writeNormal(const std::string& flag, const Levels& levels) const;
    void writeChallenge(const std::string& flag, const Levels& levels) const;
    /// The tables that belong to the data set although the game reads none of them.
    void writeReserved() const;

private:
    void write(const std::string& name, const std::vector<std::string>& rows) const;

    std::string _strFolder;
};

}  // namespace level_maker
